// The folder overview filling a folder: how long it takes, and the longest time the GUI thread
// was busy in one go (a frame the user waits for), measured as the longest gap between the
// ticks of a 1 ms timer. With CANCEL_MS, Cancel is clicked that long after the fill starts, and
// the time from the click to the last row shown is measured too.
// Usage: vorlane_overview_bench FOLDER [CANCEL_MS] (under QT_QPA_PLATFORM=offscreen or on a
// display).

#include <QApplication>
#include <QProgressBar>
#include <QPushButton>
#include <QElapsedTimer>
#include <QTableView>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

#include "app/folder_overview/folder_overview.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 2 && argc != 3) {
        std::fprintf(stderr, "usage: vorlane_overview_bench FOLDER [CANCEL_MS]\n");
        return 2;
    }
    const int cancelAfterMs = argc == 3 ? std::atoi(argv[2]) : -1;
    QString folder = QString::fromLocal8Bit(argv[1]);
    if (!folder.endsWith(QLatin1Char('/')))
        folder += QLatin1Char('/');

    vorlane::app::FolderOverview overview;
    // The overview's controls, by name.
    auto* table = overview.findChild<QTableView*>(QStringLiteral("lvDocuments"));
    auto* progress = overview.findChild<QProgressBar*>(QStringLiteral("pbProgress"));
    auto* cancel = overview.findChild<QPushButton*>(QStringLiteral("btnCancel"));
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
    qint64 cancelledAt = -1;
    qint64 cancelHandlerNs = 0;
    qint64 lastRowAt = 0;
    QObject::connect(table->model(), &QAbstractItemModel::rowsInserted,
                     [&] { lastRowAt = clock.nsecsElapsed(); });
    QObject::connect(&overview, &vorlane::app::FolderOverview::filled, [&] {
        filledAt = clock.nsecsElapsed();
        // A few more frames with every row in, sorted, then stop.
        QTimer::singleShot(200, &application, &QApplication::quit);
    });

    clock.start();
    // The window's first paint (fonts loaded, styles polished) is over before the fill starts.
    QTimer::singleShot(500, [&] {
        lastTick = clock.nsecsElapsed();
        ticker.start();
        overview.showFolder(folder, QStringLiteral("*.htm;*.html;*.rtf;*.txt;*.docx;*.odt;*.epub;*.md;*.markdown"), vorlane::TextOptions{});
        lastTick = clock.nsecsElapsed(); // listing the folder and starting the workers count too
        if (cancelAfterMs >= 0) {
            QTimer::singleShot(cancelAfterMs, [&] {
                cancelledAt = clock.nsecsElapsed();
                cancel->click();
                cancelHandlerNs = clock.nsecsElapsed() - cancelledAt;
                QTimer::singleShot(1000, &application, &QApplication::quit);
            });
        }
    });
    application.exec();

    const QString filled = filledAt > 0 ? QStringLiteral("filled in %1 s").arg(static_cast<double>(filledAt) / 1e9, 0, 'f', 3)
                                        : QStringLiteral("shown");
    std::printf("folder overview: %d rows %s; longest GUI-thread stretch %.1f ms "
                "(aim: at most 50); stretches over 50 ms: %d\n",
                table->model()->rowCount(), qPrintable(filled),
                static_cast<double>(longestGap) / 1e6, gapsOver50);
    if (cancelledAt >= 0) {
        std::printf("cancel at %.3f s: the click took %.1f ms; the last row came %.1f ms after it (aim: at most "
                    "100); status \"%s\"\n",
                    static_cast<double>(cancelledAt) / 1e9, static_cast<double>(cancelHandlerNs) / 1e6,
                    static_cast<double>(std::max<qint64>(lastRowAt - cancelledAt, 0)) / 1e6,
                    qPrintable(progress->format()));
    }
    return gapsOver50 == 0 ? 0 : 1;
}
