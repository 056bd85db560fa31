// The folder overview filling a folder: how long it takes, and the longest time the GUI thread
// was busy in one go (a frame the user waits for), measured as the longest gap between the
// ticks of a 1 ms timer. Usage: vorlane_overview_bench FOLDER (under QT_QPA_PLATFORM=offscreen
// or on a display).

#include <QApplication>
#include <QElapsedTimer>
#include <QTableView>
#include <QTimer>

#include <cstdio>

#include "app/folder_overview.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: vorlane_overview_bench FOLDER\n");
        return 2;
    }
    QString folder = QString::fromLocal8Bit(argv[1]);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');

    vorlane::app::TFolderOverview overview;
    overview.show();

    QElapsedTimer clock;
    qint64 lastTick = 0;
    qint64 longestGap = 0;
    int gapsOver50 = 0;
    QTimer ticker;
    ticker.setInterval(1);
    QObject::connect(&ticker, &QTimer::timeout, [&] {
        const qint64 now = clock.nsecsElapsed();
        const qint64 gap = now - lastTick;
        longestGap = std::max(longestGap, gap);
        if (gap > 50'000'000)
            ++gapsOver50;
        lastTick = now;
    });
    qint64 filledAt = 0;
    QObject::connect(&overview, &vorlane::app::TFolderOverview::filled, [&] {
        filledAt = clock.nsecsElapsed();
        // A few more frames with every row in, sorted, then stop.
        QTimer::singleShot(200, &application, &QApplication::quit);
    });

    clock.start();
    // The window's first paint (fonts loaded, styles polished) is over before the fill starts.
    QTimer::singleShot(500, [&] {
        lastTick = clock.nsecsElapsed();
        ticker.start();
        overview.showFolder(folder, QStringLiteral("*.htm;*.html;*.rtf;*.txt;*.docx;*.odt;*.epub;*.md;*.markdown"), true);
        lastTick = clock.nsecsElapsed(); // listing the folder and starting the workers count too
    });
    application.exec();

    std::printf("folder overview: %d rows filled in %.3f s; longest GUI-thread stretch %.1f ms "
                "(aim: at most 50); stretches over 50 ms: %d\n",
                overview.lvDocuments->model()->rowCount(), static_cast<double>(filledAt) / 1e9,
                static_cast<double>(longestGap) / 1e6, gapsOver50);
    return gapsOver50 == 0 ? 0 : 1;
}
