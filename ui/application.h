// The application object: the title, hint timing, the decimal separator taken
// from the system's locale, and the one place where a command's error is caught.
#pragma once

#include <QApplication>

#include <functional>

namespace masse {

inline constexpr char ApplicationTitle[] = "zerbalune3.0";

class TApplication : public QApplication {
    Q_OBJECT
public:
    TApplication(int& argc, char** argv);

protected:
    bool event(QEvent* event) override;
};

// Takes the decimal separator of the system's locale for the calculation.
void ReadDecimalSeparator();

// Runs one command. Qt lets no exception cross its event loop, so an error
// that leaves the command ends here, in the default error report.
void RunCommand(const std::function<void()>& command) noexcept;

}  // namespace masse
