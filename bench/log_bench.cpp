// SPDX-License-Identifier: GPL-3.0-or-later
// The log of the real window as it grows to 100,000 lines: VALIDER pressed
// 10,000 times, each block of 1,000 presses timed; then scrolling and closing
// at that length against the same at the log's first length.
#include <QApplication>
#include <QElapsedTimer>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <memory>
#include <string>
#include <vector>

#include "calc/calculation.h"
#include "ui/application.h"
#include "ui/main_window.h"

namespace {

constexpr int Blocks = 10;
constexpr int PressesPerBlock = 1000;

double Milliseconds(const QElapsedTimer& timer) {
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Processor time of all the program's threads (Qt paints with helpers): what
// the other programs on a shared machine take from it does not count.
double ProcessorMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

// The median press shrugs off the moments when the machine runs something else.
double Median(std::vector<double> values) {
    std::nth_element(values.begin(), values.begin() + static_cast<long>(values.size() / 2), values.end());
    return values[values.size() / 2];
}

class Window {
public:
    Window() : form_(std::make_unique<masse::TForm1>(state_)) {
        form_->show();
        QApplication::processEvents();
        for (QPushButton* button : form_->findChildren<QPushButton*>()) {
            if (button->text() == QStringLiteral("VALIDER")) validate_ = button;
        }
        log_ = form_->findChild<QPlainTextEdit*>();
    }

    bool Complete() const { return validate_ != nullptr && log_ != nullptr; }
    int LogLines() const { return log_->document()->blockCount(); }

    // One press and its repaint, as on screen; wall and processor milliseconds.
    void Press(std::vector<double>& wall, double& processor) {
        QElapsedTimer timer;
        timer.start();
        const double processorStart = ProcessorMilliseconds();
        validate_->click();
        log_->viewport()->repaint();
        processor += ProcessorMilliseconds() - processorStart;
        wall.push_back(Milliseconds(timer));
    }

    // To the top, then to the end, each painted before the clock stops.
    double ScrollTopThenEnd() {
        QElapsedTimer timer;
        timer.start();
        log_->verticalScrollBar()->setValue(0);
        log_->viewport()->repaint();
        log_->verticalScrollBar()->setValue(log_->verticalScrollBar()->maximum());
        log_->viewport()->repaint();
        return Milliseconds(timer);
    }

    double CloseAndDestroy() {
        QElapsedTimer timer;
        timer.start();
        form_->close();
        form_.reset();
        QApplication::processEvents();
        return Milliseconds(timer);
    }

private:
    calc::CalculationState state_;
    std::unique_ptr<masse::TForm1> form_;
    QPushButton* validate_ = nullptr;
    QPlainTextEdit* log_ = nullptr;
};

struct Block {
    double wall = 0;       // ms, all presses
    double processor = 0;  // ms, all presses
    double medianPress = 0;
};

Block Summarise(const std::vector<double>& wall, double processor) {
    Block block{0, processor, Median(wall)};
    for (const double press : wall) block.wall += press;
    return block;
}

void PrintBlock(const std::string& name, const Block& block) {
    std::printf("  %-34s %8.1f ms wall %8.1f ms processor, median press %.3f ms\n", name.c_str(), block.wall,
                block.processor, block.medianPress);
}

}  // namespace

int main(int argc, char* argv[]) {
    masse::TApplication application(argc, argv);

    auto growing = std::make_unique<Window>();
    if (!growing->Complete()) {
        std::fprintf(stderr, "log_bench: no VALIDER button or no log in the window\n");
        return 1;
    }
    Block first;
    for (int block = 1; block < Blocks; ++block) {
        std::vector<double> wall;
        double processor = 0;
        for (int press = 0; press < PressesPerBlock; ++press) growing->Press(wall, processor);
        const Block summary = Summarise(wall, processor);
        if (block == 1) first = summary;
        PrintBlock("block " + std::to_string(block), summary);
        QApplication::processEvents();
    }

    // The last block, each press alternating with one on a fresh window's
    // first block: both see the same load, so their ratio is the growth alone.
    auto fresh = std::make_unique<Window>();
    std::vector<double> lastWall, freshWall;
    double lastProcessor = 0, freshProcessor = 0;
    for (int press = 0; press < PressesPerBlock; ++press) {
        growing->Press(lastWall, lastProcessor);
        fresh->Press(freshWall, freshProcessor);
    }
    const Block last = Summarise(lastWall, lastProcessor);
    const Block freshFirst = Summarise(freshWall, freshProcessor);
    PrintBlock("block 10", last);
    PrintBlock("alongside it, a fresh window's 1st", freshFirst);
    std::printf("  last / first block, one after the other: %.2fx wall, %.2fx processor, %.2fx median press\n",
                last.wall / first.wall, last.processor / first.processor, last.medianPress / first.medianPress);
    std::printf(
        "  last / first block, side by side:        %.2fx wall, %.2fx processor, %.2fx median press"
        " (target 1.2x at most)\n",
        last.wall / freshFirst.wall, last.processor / freshFirst.processor, last.medianPress / freshFirst.medianPress);

    const int longLines = growing->LogLines(), freshLines = fresh->LogLines();
    const double scrollLong = growing->ScrollTopThenEnd(), scrollFresh = fresh->ScrollTopThenEnd();
    const double closeLong = growing->CloseAndDestroy(), closeFresh = fresh->CloseAndDestroy();
    std::printf("  scroll to top and to end: %.1f ms at %d lines, %.1f ms at %d lines (%.2fx)\n", scrollLong, longLines,
                scrollFresh, freshLines, scrollLong / scrollFresh);
    std::printf("  close the window:         %.1f ms at %d lines, %.1f ms at %d lines (%.2fx)\n", closeLong, longLines,
                closeFresh, freshLines, closeLong / closeFresh);
    return 0;
}
