// SPDX-License-Identifier: GPL-3.0-or-later
// The floor for start-up time and memory: a bare Qt window of the game's size.
// Given an interval in milliseconds (bare_window 40), also the floor for CPU
// in play: it moves a 16 × 16 square one step along a row at that interval,
// as the ball moves, and repaints a rectangle the size of the clock's label
// every 160 ms, as the clock does; each repainted at once, as the game
// repaints the board when a tick's handler ends.
#include <QApplication>
#include <QPaintEvent>
#include <QPainter>
#include <QTimer>
#include <QWidget>

#include <memory>

namespace {

constexpr int kSquare = 16;
constexpr int kSteps = 30;  // along a row of the board
constexpr QRect kLabel{236, 60, 69, 24};

class TickingWindow : public QWidget {
public:
    explicit TickingWindow(int intervalMs) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        ball_.setTimerType(Qt::PreciseTimer);
        connect(&ball_, &QTimer::timeout, this, [this] {
            const QRect from = Square();
            step_ = (step_ + 1) % kSteps;
            repaint(from.united(Square()));
        });
        ball_.start(intervalMs);
        connect(&clock_, &QTimer::timeout, this, [this] {
            ++seconds_;
            repaint(kLabel);
        });
        clock_.start(160);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        painter.fillRect(event->rect(), Qt::darkGray);
        painter.fillRect(Square(), Qt::white);
        painter.fillRect(kLabel, (seconds_ % 2) ? Qt::black : Qt::blue);
    }

private:
    QRect Square() const { return {56 + kSquare * step_, 138, kSquare, kSquare}; }

    QTimer ball_;
    QTimer clock_;
    int step_ = 0;
    int seconds_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (argc > 1) {
        window = std::make_unique<TickingWindow>(QString(argv[1]).toInt());
    } else {
        window = std::make_unique<QWidget>();
    }
    window->setFixedSize(584, 552);
    window->show();
    return app.exec();
}
