#pragma once
// Follows the folder that the file list shows and the document that the window shows, as the
// file system reports changes to them. A burst of changes (a save written in several steps, a
// program writing many files) is reported once, when it has paused for a moment, and never later
// than MaxDelayMs after its first change.

#include <QElapsedTimer>
#include <QObject>
#include <QString>
#include <functional>

class QFileSystemWatcher;
class QTimer;

namespace vorlane::app {

class DocumentWatcher : public QObject {
    Q_OBJECT

public:
    // How long the changes must have paused before they are reported.
    static constexpr int SettleMs = 250;
    // The longest a change waits to be reported while more keep coming.
    static constexpr int MaxDelayMs = 750;

    explicit DocumentWatcher(QObject* parent = nullptr);

    // Follows `folder` ("" for none) in place of the folder followed before.
    void setFolder(const QString& folder);

    // Follows the file at `path` ("" for none) in place of the document followed before.
    void setDocument(const QString& path);
    QString document() const { return m_document.path; }

    // While `busy` answers true (an analysis or a print is under way), reports wait for it.
    void setBusyTest(std::function<bool()> busy) { m_busy = std::move(busy); }

signals:
    // Files came, went or were renamed in the folder.
    void folderChanged();
    // The document at `path` was written; a file is at its path.
    void documentChanged(const QString& path);
    // No file is at the document's `path` any more. It is no longer followed.
    void documentRemoved(const QString& path);

private:
    // One followed path, with the timer that gathers its changes into one report.
    struct Followed {
        QString path;
        QTimer* timer = nullptr;
        QElapsedTimer firstChange; // since the first change not yet reported
    };

    void follow(Followed& followed, const QString& path);
    void changed(Followed& followed);
    void reportFolder();
    void reportDocument();
    bool waitWhileBusy(Followed& followed);

    QFileSystemWatcher* m_watcher;
    Followed m_folder;
    Followed m_document;
    std::function<bool()> m_busy;
};

// What the window says of a followed document that has gone from disk: "FILE no longer exists".
QString documentGoneText(const QString& path);

} // namespace vorlane::app
