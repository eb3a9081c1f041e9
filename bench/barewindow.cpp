// bench-barewindow: the comparator of bench-startup. A bare Qt window, a
// QMainWindow holding a QGraphicsView, that prints through the editor's own
// start-up trace when its first frame is painted, then quits.

#include "document/startuptrace.h"

#include <QApplication>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QMainWindow>
#include <QTimer>

namespace {

class FirstFrameView : public QGraphicsView {
public:
    using QGraphicsView::QGraphicsView;

protected:
    void paintEvent(QPaintEvent* event) override {
        QGraphicsView::paintEvent(event);
        if (painted)
            return;
        painted = true;
        StartupTrace::mark("first frame painted");
        QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    }

private:
    bool painted = false;
};

} // namespace

int main(int argc, char* argv[]) {
    StartupTrace::mark("main entered");
    QApplication app(argc, argv);
    QMainWindow window;
    QGraphicsScene scene(0, 0, 960, 540);
    auto* view = new FirstFrameView(&scene);
    window.setCentralWidget(view);
    window.resize(1080, 700);
    window.show();
    StartupTrace::mark("window shown");
    return QApplication::exec();
}
