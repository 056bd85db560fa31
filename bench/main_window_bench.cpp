// The main window analysing one document: the longest time the GUI thread was busy in one go
// while it did (measured as the longest gap between the ticks of a 1 ms timer), and how long
// until its figures showed. Usage: vorlane_main_window_bench DOCUMENT (under
// QT_QPA_PLATFORM=offscreen or on a display). The window keeps its files, and the history it
// records, in a temporary folder.

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <algorithm>
#include <cstdio>

#include "app/main_window/main_window.h"
#include "app/widgets/message_box.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vorlane_main_window_bench DOCUMENT\n");
        return 2;
    }
    const QString document = QFileInfo(QString::fromLocal8Bit(argv[1])).absoluteFilePath();
    QTemporaryDir home;
    qputenv("XDG_DATA_HOME", home.path().toLocal8Bit());
    vorlane::app::MessageBox::setTestMode(true); // an error is recorded, not waited on
    vorlane::app::MainWindow window(home.path());
    window.show();

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        longestGap = std::max(longestGap, now - lastTick);
        lastTick = now;
    });
    qint64 shownAt = 0;
    QTimer watcher;
    watcher.setInterval(1);
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (window.isAnalysing() || shownAt != 0)
            return;
        shownAt = clock.nsecsElapsed();
        QTimer::singleShot(200, &application, &QApplication::quit);
    });

    clock.start();
    // Once the window is painted: open the document as a click on it would.
    qint64 openedAt = 0;
    QTimer::singleShot(500, [&] {
        ticker.start();
        openedAt = clock.nsecsElapsed();
        window.openDocument(document); // listing its folder and starting the analysis count too
        lastTick = clock.nsecsElapsed();
        longestGap = std::max(longestGap, lastTick - openedAt);
        watcher.start();
    });
    application.exec();
    window.close();

    const QStringList messages = vorlane::app::MessageBox::recordedMessages();
    std::printf("main window: %s analysed, figures shown after %.3f s; longest GUI-thread stretch %.1f ms "
                "(aim: at most 50)%s\n",
        qPrintable(QFileInfo(document).fileName()), static_cast<double>(shownAt - openedAt) / 1e9,
        static_cast<double>(longestGap) / 1e6,
        messages.isEmpty() ? "" : qPrintable(QStringLiteral("; message: ") + messages.first()));
    return longestGap <= 50'000'000 ? 0 : 1;
}
