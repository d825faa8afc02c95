// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/main_window.h"

#include "ui/application.h"

#include "accessibility.h"
#include "design/message_texts.h"
#include "design/window_design.h"
#include "design_fonts.h"
#include "message_boxes.h"
#include "oem_conversion.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextOption>

#include <algorithm>
#include <array>
#include <cstddef>
#include <limits>

namespace masse {
namespace {

QString Utf8(const char* text) {
    return QString::fromUtf8(text);
}

QFont FontOf(const QString& face, int pixels) {
    QFont font(face);
    font.setPixelSize(pixels);
    return font;
}

// How high the default font writes a digit, line spacing included: the whole
// layout scales by it. The design font is 8 points, 11 pixels at 96 pixels per
// inch, so a larger font setting makes it taller.
int DigitHeight(const QString& defaultFace) {
    QFont font(defaultFace);
    font.setPointSizeF(DefaultFontPixels * 72.0 / 96.0);
    return QFontMetrics(font).height();
}

// The largest pixel size up to `pixels` at which `measure` keeps within
// `room`, 1 at the least. Each size measured loads the font at that size, so
// the search starts from the size in proportion to the overflow rather than
// stepping down one pixel at a time.
template <typename Measure>
QFont LargestFittingFont(const QString& face, int pixels, int room, Measure measure) {
    QFont font = FontOf(face, pixels);
    const auto measureAt = [&font, &measure](int size) {
        font.setPixelSize(size);
        return measure(QFontMetrics(font));
    };
    const int full = measureAt(pixels);
    if (full <= room || pixels <= 1) {
        return font;
    }
    int size = std::clamp(pixels * room / full, 1, pixels - 1);
    while (size > 1 && measureAt(size) > room) {
        --size;
    }
    while (size + 1 < pixels && measureAt(size + 1) <= room) {
        ++size;
    }
    font.setPixelSize(size);
    return font;
}

// The faces that stand in for the design fonts run wider than they do, and a
// scaled font need not keep to the scaled layout's proportions; a caption
// that would then reach past its room, into the next control or out of its
// button, gets the largest smaller size at which it fits.
QFont FittedFont(const QString& face, int pixels, const QString& caption, int width) {
    // What a label or a button makes room for: the advance rounded up.
    return LargestFittingFont(face, pixels, width, [&caption](const QFontMetrics& metrics) {
        return metrics.size(Qt::TextSingleLine, caption).width();
    });
}

// A field's height follows its font: its text height and this border.
constexpr int FieldBorderPixels = 8;

int FieldHeight(const QFont& font) {
    return QFontMetrics(font).height() + FieldBorderPixels;
}

// A face that writes taller than the design font for its size (the one
// Windows gives in its place does) would make a field taller than its scaled
// box, into the field below; it gets the largest smaller size that keeps to it.
QFont FittedFieldFont(const QString& face, int pixels, int height) {
    return LargestFittingFont(face, pixels, height - FieldBorderPixels,
                              [](const QFontMetrics& metrics) { return metrics.height(); });
}

// The width a button's frame and focus marks leave for its caption.
int CaptionRoom(const QPushButton& button) {
    QStyleOptionButton option;
    option.initFrom(&button);
    if (button.autoDefault()) {
        option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

QString CompilerText() {
#if defined(__clang__)
    return QStringLiteral("Clang %1.%2.%3").arg(__clang_major__).arg(__clang_minor__).arg(__clang_patchlevel__);
#elif defined(__GNUC__)
    return QStringLiteral("GCC %1.%2.%3").arg(__GNUC__).arg(__GNUC_MINOR__).arg(__GNUC_PATCHLEVEL__);
#elif defined(_MSC_VER)
    return QStringLiteral("Microsoft C++ %1").arg(_MSC_FULL_VER);
#else
    return QStringLiteral("un compilateur C++");
#endif
}

using Command = void (TForm1::*)();

// The command behind each button, bound by the button's name in the design: a
// button the design lacks is an unknown name, and one it adds has no command.
struct ButtonCommandTable {
    std::array<Command, ButtonCount> commands{};
    // Whether a pointer to a member is null is no constant expression under
    // the sanitizers, so each binding is noted.
    std::array<bool, ButtonCount> bound{};

    constexpr void Bind(ButtonName button, Command command) {
        commands[static_cast<std::size_t>(button)] = command;
        bound[static_cast<std::size_t>(button)] = true;
    }
};
constexpr ButtonCommandTable ButtonCommands = [] {
    ButtonCommandTable table;
    table.Bind(ButtonName::Button1, &TForm1::Button1Click);
    table.Bind(ButtonName::Button2, &TForm1::Button2Click);
    table.Bind(ButtonName::Button3, &TForm1::Button3Click);
    table.Bind(ButtonName::Button4, &TForm1::Button4Click);
    return table;
}();
static_assert(std::find(ButtonCommands.bound.begin(), ButtonCommands.bound.end(), false) == ButtonCommands.bound.end(),
              "every button of design/window.json needs a command here");

}  // namespace

QString WindowAboutText() {
    return QString::fromStdString(
        AboutText((CompilerText() + QStringLiteral(" et Qt " QT_VERSION_STR)).toStdString(), MASSE_NOTICES_WHERE));
}

TForm1::TForm1(calc::CalculationState& state, QWidget* parent) : QWidget(parent), state_(state) {
    faces_ = FacesForDesignFonts();
    digitHeight_ = DigitHeight(Face(DesignFont::Default));
    setObjectName(Utf8(FormName));
    setFont(FontOf(Face(DesignFont::Default), Scaled(DefaultFontPixels)));

    setWindowTitle(Utf8(WindowCaption));
    // What task bars and iconified windows show (on X11 the window's icon name).
    setWindowIconText(Utf8(ApplicationTitle));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Button));
    setPalette(colours);

    CreateLabels();
    CreateButtons();
    CreateEdits();
    CreateLog();
    DescribeForScreenReaders(*this);
    SetTabOrder();
    FollowLocaleDirection();
    findChild<QWidget*>(Utf8(TabOrder[0]))->setFocus();

    // The window's own size does not follow the font.
    move(WindowBox.left, WindowBox.top);
    resize(WindowBox.width, WindowBox.height);
    setWindowState(Qt::WindowMaximized);
}

int TForm1::Scaled(int designPixels) const {
    return (designPixels * digitHeight_ + DesignDigitHeight / 2) / DesignDigitHeight;
}

QRect TForm1::ScaledBox(int left, int top, int width, int height) const {
    return QRect(Scaled(left), Scaled(top), Scaled(width), Scaled(height));
}

void TForm1::CreateLabels() {
    for (const LabelLayout& layout : LabelLayouts) {
        const QString caption = Utf8(layout.caption);
        auto* label = new QLabel(caption, this);
        label->setObjectName(Utf8(layout.name));
        label->setTextFormat(Qt::PlainText);
        label->setFont(FittedFont(Face(layout.font), Scaled(layout.fontPixels), caption, Scaled(layout.box.width)));
        label->move(Scaled(layout.box.left), Scaled(layout.box.top));
        // Sized to its caption in whatever font stands in for the design one.
        label->adjustSize();
    }
}

void TForm1::CreateButtons() {
    for (std::size_t i = 0; i < ButtonCount; ++i) {
        const ButtonLayout& layout = ButtonLayouts[i];
        auto* button = new QPushButton(Utf8(layout.caption), this);
        button->setObjectName(Utf8(layout.name));
        button->setGeometry(ScaledBox(layout.box.left, layout.box.top, layout.box.width, layout.box.height));
        // Qt presses a button on Enter only when it is auto-default; outside a
        // dialog that makes no default button, so Enter presses only the
        // button that has the focus.
        button->setAutoDefault(true);
        button->setFont(
            FittedFont(Face(DesignFont::Default), Scaled(DefaultFontPixels), button->text(), CaptionRoom(*button)));
        if (layout.hint != nullptr) {
            button->setToolTip(Utf8(layout.hint));
        }
        const Command command = ButtonCommands.commands[i];
        connect(button, &QPushButton::clicked, this,
                [this, command] { RunCommand([this, command] { (this->*command)(); }); });
    }
}

void TForm1::CreateEdits() {
    for (const EditLayout& layout : EditLayouts) {
        auto* edit = new QLineEdit(Utf8(layout.text), this);
        edit->setObjectName(Utf8(layout.name));
        edit->setFont(FittedFieldFont(Face(DesignFont::Default), Scaled(layout.fontPixels), Scaled(layout.box.height)));
        edit->setGeometry(Scaled(layout.box.left), Scaled(layout.box.top), Scaled(layout.box.width),
                          FieldHeight(edit->font()));
        if (layout.hint != nullptr) {
            edit->setToolTip(Utf8(layout.hint));
        }
        // Qt would silently keep only the first 32,767 characters of what is
        // typed or pasted; the fields take whatever they are given.
        edit->setMaxLength(std::numeric_limits<int>::max());
        if (!layout.tabStop) {
            edit->setFocusPolicy(Qt::ClickFocus);
        }
        edits_[static_cast<std::size_t>(layout.field)] = edit;
    }

    QLineEdit* result = Edit(calc::Result);
    connect(result, &QLineEdit::textEdited, this, [result](const QString& typed) {
        RunCommand([result, &typed] {
            const QString converted = ThroughOemCharacterSet(typed);
            if (converted != typed) {
                const int cursor =
                    static_cast<int>(ThroughOemCharacterSet(typed.left(result->cursorPosition())).size());
                result->setText(converted);
                result->setCursorPosition(cursor);
            }
        });
    });
}

void TForm1::CreateLog() {
    GroupBox1 = new QGroupBox(Utf8(GroupBox1Caption), this);
    GroupBox1->setObjectName(QStringLiteral("GroupBox1"));
    GroupBox1->setGeometry(ScaledBox(GroupBox1Box.left, GroupBox1Box.top, GroupBox1Box.width, GroupBox1Box.height));

    Memo1 = new QPlainTextEdit(GroupBox1);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setGeometry(ScaledBox(Memo1Box.left, Memo1Box.top, Memo1Box.width, Memo1Box.height));
    Memo1->setFont(FontOf(Face(DesignFont::Default), Scaled(Memo1FontPixels)));
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Looking for a word boundary in a long run without one costs Qt time that
    // grows with the square of the run (a second for 10^5 characters, ten for
    // 3 x 10^5); breaking anywhere keeps the cost of a line in step with its
    // length. Lines of the usual length fit the width and never wrap.
    Memo1->setWordWrapMode(QTextOption::WrapAnywhere);
    Memo1->setTabChangesFocus(true);
    Memo1->setPlainText(Utf8(Memo1FirstLine) + QStringLiteral("\n\n"));
}

void TForm1::SetTabOrder() {
    QWidget* previous = nullptr;
    for (const char* name : TabOrder) {
        auto* next = findChild<QWidget*>(Utf8(name));
        if (previous != nullptr) {
            setTabOrder(previous, next);
        }
        previous = next;
    }
}

void TForm1::FollowLocaleDirection() {
    if (QLocale::system().textDirection() != Qt::RightToLeft) {
        return;
    }
    setLayoutDirection(Qt::RightToLeft);
    // The second symbol field reads right to left but keeps to the left.
    Edit(calc::Slots[1].symbol)->setAlignment(Qt::AlignLeft | Qt::AlignAbsolute);
}

QLineEdit* TForm1::Edit(calc::Field field) const {
    return edits_[static_cast<std::size_t>(field)];
}

const QString& TForm1::Face(DesignFont font) const {
    return faces_[IndexOf(font)];
}

void TForm1::Button1Click() {
    calc::ResetCalculation(state_, *this);
}

void TForm1::Button2Click() {
    calc::RunCalculation(state_, *this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // Only once the run has ended, its boxes closed; a run an error stopped
    // has not come here, and its error box speaks instead.
    AnnounceResult(*this, Edit(calc::Result)->text());
#endif
}

void TForm1::Button3Click() {
    close();
}

void TForm1::Button4Click() {
    ShowSimpleMessage(WindowAboutText());
}

std::string TForm1::FieldText(calc::Field field) const {
    return Edit(field)->text().toStdString();
}

void TForm1::SetFieldText(calc::Field field, const std::string& text) {
    Edit(field)->setText(QString::fromStdString(text));
}

void TForm1::ClearLog() {
    Memo1->clear();
}

void TForm1::AppendLogLine(const std::string& line) {
    const QString text = QString::fromStdString(line);
    QTextCursor end(Memo1->document());
    end.movePosition(QTextCursor::End);
    // An empty last block means the log is empty or ends with a line break;
    // otherwise the user has typed after the last line.
    if (Memo1->document()->lastBlock().length() == 1) {
        end.insertText(text + QLatin1Char('\n'));
    } else {
        end.insertText(QLatin1Char('\n') + text);
    }
    Memo1->setTextCursor(end);
}

void TForm1::ShowMessage(const std::string& text) {
    ShowSimpleMessage(QString::fromStdString(text));
}

}  // namespace masse
