#include "ui/application.h"

#include "calc/number_texts.h"
#include "ui/hint_timing.h"
#include "ui/message_boxes.h"

#include <QLocale>

#include <exception>

namespace masse {

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    ReadDecimalSeparator();
    InstallHintTiming(*this);
    InstallMessageBoxAccessibility();
}

bool TApplication::event(QEvent* event) {
    if (event->type() == QEvent::LocaleChange) {
        ReadDecimalSeparator();
    }
    return QApplication::event(event);
}

void ReadDecimalSeparator() {
    calc::SetDecimalSeparator(calc::DecimalSeparatorFromSetting(QLocale::system().decimalPoint().toStdString()));
}

void RunCommand(const std::function<void()>& command) noexcept {
    try {
        command();
    } catch (const std::exception& error) {
        ShowErrorReport(QString::fromStdString(error.what()));
    } catch (...) {
        ShowErrorReport(QString());
    }
}

}  // namespace masse
