// Loaded into the real program by the benchmark (LD_PRELOAD), so that a start can be timed from outside as a user
// meets it. Once the first window of the class that BENCH_PAINTED names has been painted, it prints a line and ends
// the program at once: what follows is no longer part of the start.

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>

#include <cstdio>
#include <cstdlib>

namespace {

class PaintWatch final : public QObject
{
public:
    explicit PaintWatch(QByteArray className) : m_className(std::move(className)) {}

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType() && watched->inherits(m_className.constData())) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Called from the event loop, once the window and its children have all been painted.
            QTimer::singleShot(0, [] {
                std::fputs("painted\n", stdout);
                std::fflush(stdout);
                std::_Exit(EXIT_SUCCESS);
            });
        }
        return false;
    }

private:
    QByteArray m_className;
};

void InstallPaintWatch()
{
    const QByteArray className = qgetenv("BENCH_PAINTED");
    if (!className.isEmpty())
        QCoreApplication::instance()->installEventFilter(new PaintWatch(className));
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(InstallPaintWatch)
