#include "main_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/file_list/document_masks.h"
#include "app/file_list/file_list_box.h"
#include "app/file_list/filter_combo_box.h"
#include "app/file_list/folder_combo_box.h"
#include "app/history_window/document_history_link.h"
#include "app/history_window/history_recorder.h"
#include "app/marks_view/marks_view.h"
#include "app/marks_view/show_marks_link.h"
#include "app/platform/byte_strings.h"
#include "app/platform/product_info.h"
#include "app/widgets/error_handler.h"
#include "app/widgets/focus_mark.h"
#include "app/widgets/screen_fit.h"
#include "app/widgets/window_captions.h"
#include "document_analysis_runner.h"
#include "document_page.h"
#include "readability_page.h"
#include "ui/link_label.h"
#include "ui/window_font.h"
#include "vorlane_version.h"
#include "word_frequency_page.h"

namespace vorlane::app {

namespace {

// The size a window opens at without a stored one, where the screen has room for it.
constexpr QSize DefaultSize(860, 560);

// A folder path as the analysis and the settings take it: bytes, ending in '/'.
std::string folderBytes(const QString& folder)
{
    std::string bytes = pathToBytes(folder);
    if (bytes.empty() || bytes.back() != '/')
        bytes.push_back('/');
    return bytes;
}

template <typename Control>
Control* named(Control* control, const char* name)
{
    control->setObjectName(QLatin1String(name));
    return control;
}

// A link of the window, in the window's font underlined (the links follow the font's size
// as the rest of the window does).
ui::LinkLabel* link(QWidget* parent, const char* name, const QString& caption)
{
    auto* label = named(new ui::LinkLabel(caption, parent), name);
    QFont font = parent->font();
    font.setUnderline(true);
    label->setFont(font);
    return label;
}

// A link that stays hidden and disabled until the window says otherwise.
ui::LinkLabel* documentLink(QWidget* parent, const char* name, const char* caption)
{
    ui::LinkLabel* label = link(parent, name, QString::fromLatin1(caption));
    label->setEnabled(false);
    label->setVisible(false);
    return label;
}

// The links the pages made, in the window's font like its own.
void fitLinkFonts(QWidget* page)
{
    for (ui::LinkLabel* pageLink : page->findChildren<ui::LinkLabel*>()) {
        QFont font = page->font();
        font.setUnderline(true);
        pageLink->setFont(font);
    }
}

// Connects `signal` to a handler of the window, run through the general error handler.
template <typename Sender, typename Signal>
void connectHandler(Sender* sender, Signal signal, MainWindow* window, void (MainWindow::*handler)())
{
    QObject::connect(sender, signal, window, [window, handler] { runGuarded([&] { (window->*handler)(); }); });
}

} // namespace

MainWindow::MainWindow(const QString& appDir, InstanceManager* guard, QWidget* parent)
    : MainWindow(FileLocations{appDir, appDir, appDir, false}, guard, parent)
{
}

MainWindow::MainWindow(const FileLocations& locations, InstanceManager* guard, QWidget* parent)
    : QWidget(parent), m_workingFolder(folderBytes(locations.workingFolder)),
      m_workingFilePath(workingFilePathIn(m_workingFolder)), m_settingsFolder(folderBytes(locations.settingsFolder)),
      m_defaultOpenDir(folderBytes(locations.defaultOpenDir)), m_guard(guard), m_printerFont(ui::windowFont())
{
    setObjectName(QStringLiteral("Form1"));
    m_analysisRunner = new DocumentAnalysisRunner(
        m_workingFolder, [this](DocumentAnalysisResult& result) { runGuarded([&] { showAnalysis(result); }); }, this);
    m_history = startHistoryRecording(this);
    m_analysisRunner->setDraftMaker(&HistoryRecorder::draftOf);
    setWindowTitle(QString::fromLatin1(WindowCaption));
    // The desktop's font, at the user's scale: the layouts follow it.
    setWindowFlags(Qt::Window);

    createFolderControls();
    createPages();
    createBottomRow();
    layOut();
    setControlTabOrder();
    connectHandlers();
    createOpeningFromOutside();
    createShortcuts();
    createCopyActions();
    createToolTips();
    createFollowing();
    runGuarded([this] { onCreated(); });
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    runGuarded([this] { onClosing(); });
    QWidget::closeEvent(event);
}

void MainWindow::createFolderControls()
{
    m_folderCombo = named(new FolderComboBox(this), "lsDir");
    m_folderCombo->setDropDownHeight(240);
    m_fileList = named(new FileListBox(this), "lbFiles");
    m_fileList->setOwnFiles({pathFromBytes(m_workingFilePath), pathFromBytes(settingsPath())});
    m_fileList->setMask(documentsMask());
    m_fileTypeCombo = named(new FilterComboBox(this), "FilterComboBox1");
    m_fileTypeCombo->setFilter(documentsFilter());
    m_fileTypeCombo->setFileList(m_fileList);
    markFocus(m_fileList);
}

void MainWindow::createPages()
{
    m_pages = named(new QTabWidget(this), "PageControl1");

    m_readabilityPage = named(new ReadabilityPage, "tsReadability");
    m_showSentencesLink = m_readabilityPage->showSentencesLink();
    m_historyLink = new DocumentHistoryLink(*m_history, m_readabilityPage);
    m_readabilityPage->linksRow()->insertWidget(m_readabilityPage->linksRow()->count() - 1, m_historyLink);
    m_showMarksLink = createShowMarksLink(m_readabilityPage, *m_readabilityPage->linksRow(), m_showSentencesLink);
    m_pages->addTab(m_readabilityPage, QStringLiteral("Readability"));
    createPicturesLink();

    m_documentPage = named(new DocumentPage, "tsStats");
    m_pages->addTab(m_documentPage, QStringLiteral("Document"));

    m_wordFrequencyPage = named(new WordFrequencyPage, "tsFrequency");
    m_aToZButton = m_wordFrequencyPage->aToZButton();
    m_wordList = m_wordFrequencyPage->wordList();
    markFocus(m_wordList);
    m_viewOccurrencesLink = m_wordFrequencyPage->occurrencesLink();
    m_repeatedWordsLink = m_wordFrequencyPage->repeatedWordsLink();
    m_pages->addTab(m_wordFrequencyPage, QStringLiteral("Word Frequency"));

    // Every caption whole at every size: the page control is never narrower than its tabs.
    m_pages->setUsesScrollButtons(false);
    m_pages->setElideMode(Qt::ElideNone);
    m_pages->tabBar()->setExpanding(false);
    for (QWidget* page : {static_cast<QWidget*>(m_readabilityPage), static_cast<QWidget*>(m_documentPage),
             static_cast<QWidget*>(m_wordFrequencyPage)})
        fitLinkFonts(page);

    m_pages->setCurrentWidget(m_readabilityPage);
}

void MainWindow::createBottomRow()
{
    // A lowered rule above the bottom row.
    m_bottomRule = named(new QFrame(this), "Bevel1");
    m_bottomRule->setFrameShape(QFrame::HLine);
    m_bottomRule->setFrameShadow(QFrame::Sunken);
    m_bottomRule->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lineBreakOption = named(new QCheckBox(QStringLiteral("linebreaks are sentences."), this), "cbIsLBSentence");
    m_printLink = documentLink(this, "hbPrintVorlane", "Print Vorlane");
    m_printerFontLink = documentLink(this, "hbPrinterFont", "Printer Font");
    m_aboutLink = link(this, "HotLabel1", QStringLiteral("About"));
    m_folderOverviewLink = link(this, "hbFolderOverview", QStringLiteral("Folder overview"));

    // The black bar along the bottom edge, with the credit line on it in white.
    m_bottomBand = named(new QFrame(this), "Shape1");
    m_bottomBand->setAutoFillBackground(true);
    QPalette black = m_bottomBand->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_bottomBand->setPalette(black);
    m_websiteLink = link(m_bottomBand, "hbGoSiteURL", QString::fromUtf8(CreditLine));
    m_websiteLink->setLinkColor(Qt::white);
    m_websiteLink->setPressedLinkColor(Qt::white);
}

void MainWindow::layOut()
{
    // Left: the folder, its documents (which take the height) and the file-type drop-down.
    auto* files = new QVBoxLayout;
    files->setSpacing(4);
    files->addWidget(m_folderCombo);
    files->addWidget(m_fileList, 1);
    files->addWidget(m_fileTypeCombo);
    // The drop-down's entries are long: it shows what its width allows, its list shows them whole.
    m_fileTypeCombo->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    m_fileTypeCombo->setMinimumContentsLength(16);
    m_folderCombo->setMinimumWidth(m_fileTypeCombo->minimumSizeHint().width());

    auto* top = new QHBoxLayout;
    top->setSpacing(8);
    top->addLayout(files, 2);
    top->addWidget(m_pages, 3);

    auto* links = new QHBoxLayout;
    links->setSpacing(14);
    links->addWidget(m_lineBreakOption);
    links->addStretch(1);
    for (QWidget* bottomLink : {m_printLink, m_printerFontLink, m_folderOverviewLink, m_aboutLink})
        links->addWidget(bottomLink);

    auto* content = new QVBoxLayout;
    content->setContentsMargins(8, 8, 8, 4);
    content->setSpacing(6);
    content->addLayout(top, 1);
    content->addWidget(m_bottomRule);
    content->addLayout(links);

    auto* band = new QHBoxLayout(m_bottomBand);
    band->setContentsMargins(4, 1, 4, 1);
    band->addWidget(m_websiteLink, 0, Qt::AlignCenter);

    auto* window = new QVBoxLayout(this);
    window->setContentsMargins(0, 0, 0, 0);
    window->setSpacing(0);
    window->addLayout(content, 1);
    window->addWidget(m_bottomBand);

    // Room for the pages' figures beyond the smallest the layouts allow.
    resize(DefaultSize.expandedTo(minimumSizeHint()));
}

void MainWindow::setControlTabOrder()
{
    // One loop for Tab and Shift+Tab. The controls of the pages follow the page tabs; those of
    // the pages out of view, and disabled links, are passed over.
    QList<QWidget*> chain = {m_folderCombo, m_fileList, m_pages};
    chain += m_readabilityPage->tabOrder(); // "Readability" page
    chain += {
        m_repeatedWordsLink, // "Word Frequency" page
        m_aToZButton,
        m_wordFrequencyPage->byCountButton(),
        m_wordList,
        m_viewOccurrencesLink,
        m_fileTypeCombo,
        m_lineBreakOption,
        m_printLink,
        m_printerFontLink,
        m_folderOverviewLink,
        m_aboutLink,
        m_websiteLink,
    };
    m_tabChain = TabChain(chain);
}

bool MainWindow::focusNextPrevChild(bool next)
{
    return m_tabChain.focusNext(next) || QWidget::focusNextPrevChild(next);
}

void MainWindow::connectHandlers()
{
    connectHandler(m_folderCombo, &FolderComboBox::changed, this, &MainWindow::onFolderChanged);
    connectHandler(m_fileList, &FileListBox::selectionClicked, this, &MainWindow::onFileClicked);
    connectHandler(m_aToZButton, &QRadioButton::clicked, this, &MainWindow::onWordOrderClicked);
    connectHandler(m_wordFrequencyPage->byCountButton(), &QRadioButton::clicked, this, &MainWindow::onWordOrderClicked);
    connectHandler(m_lineBreakOption, &QCheckBox::toggled, this, &MainWindow::onLineBreakOptionToggled);
    connectHandler(m_viewOccurrencesLink, &ui::LinkLabel::clicked, this, &MainWindow::onViewOccurrencesClicked);
    connectHandler(m_printLink, &ui::LinkLabel::clicked, this, &MainWindow::onPrintClicked);
    connectHandler(m_printerFontLink, &ui::LinkLabel::clicked, this, &MainWindow::onPrinterFontClicked);
    connectHandler(m_aboutLink, &ui::LinkLabel::clicked, this, &MainWindow::onAboutClicked);
    connectHandler(m_websiteLink, &ui::LinkLabel::clicked, this, &MainWindow::onWebsiteClicked);
    connectHandler(m_showSentencesLink, &ui::LinkLabel::clicked, this, &MainWindow::onShowSentencesClicked);
    connectHandler(m_repeatedWordsLink, &ui::LinkLabel::clicked, this, &MainWindow::onRepeatedWordsClicked);
    connectHandler(m_showMarksLink, &ui::LinkLabel::clicked, this, &MainWindow::onShowMarksClicked);
    connectHandler(m_folderOverviewLink, &ui::LinkLabel::clicked, this, &MainWindow::onFolderOverviewClicked);
    connectHandler(m_readabilityPage, &ReadabilityPage::paragraphRuleChanged, this, &MainWindow::onParagraphRuleChosen);
    connectHandler(m_readabilityPage, &ReadabilityPage::languageChanged, this, &MainWindow::onLanguageChosen);
    connect(m_readabilityPage, &ReadabilityPage::targetChanged, this,
        [this] { m_settings.targetGrade = m_readabilityPage->target(); });
    // The marked text follows the target: its sentences above it are marked anew.
    connect(m_readabilityPage, &ReadabilityPage::targetChanged, this, [this] {
        if (m_marksView != nullptr && m_marksView->documentPath() == m_document.path)
            m_marksView->followAnalysis(m_document, markOptionsFor(m_document, m_readabilityPage->target()));
    });
    connect(m_readabilityPage, &ReadabilityPage::sentenceChosen, this,
        [this](std::size_t index) { runGuarded([&] { showSentenceInView(index); }); });
}

void MainWindow::setVisible(bool visible)
{
    // Before the native window exists, so that the stored position places the frame, as the
    // window manager reads a position given before the window is mapped.
    if (visible && !m_shown) {
        m_shown = true;
        runGuarded([this] { onFirstShown(); });
    }
    const bool opening = visible && !isVisible();
    QWidget::setVisible(visible);
    if (opening)
        fitToScreen(this); // its place, now that the frame may be known
}

} // namespace vorlane::app
