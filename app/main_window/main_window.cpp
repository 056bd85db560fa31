#include "main_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScrollArea>
#include <QTabWidget>
#include <QVBoxLayout>

#include "app/file_list/document_masks.h"
#include "app/file_list/file_list_box.h"
#include "app/file_list/filter_combo_box.h"
#include "app/file_list/folder_combo_box.h"
#include "app/history_window/history_recorder.h"
#include "app/platform/byte_strings.h"
#include "app/platform/product_info.h"
#include "app/widgets/error_handler.h"
#include "app/widgets/screen_fit.h"
#include "app/widgets/window_captions.h"
#include "document_analysis_runner.h"
#include "standard_page.h"
#include "ui/link_label.h"
#include "ui/window_font.h"
#include "vorlane_version.h"

namespace vorlane::app {

namespace {

// A folder path as the analysis and the settings take it: bytes, ending in '/'.
std::string folderBytes(const QString& folder)
{
    std::string bytes = pathToBytes(folder);
    if (bytes.empty() || bytes.back() != '/')
        bytes.push_back('/');
    return bytes;
}

// Names a control after its field and puts it at its fixed place.
template <typename Control>
Control* place(Control* control, const char* name, int left, int top, int width, int height)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(left, top, width, height);
    return control;
}

QLabel* boldLabel(QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height)
{
    QLabel* label = place(new QLabel(QString::fromLatin1(caption), parent), name, left, top, width, height);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    return label;
}

QLabel* figureLabel(QWidget* parent, const char* name, int left, int top, int width, int height)
{
    QLabel* label = place(new QLabel(parent), name, left, top, width, height);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

// A link at its place, made wider about the place's centre where the local face draws the
// caption a little wider than the face the places were measured in, so no letter is cut off.
ui::LinkLabel* link(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height)
{
    ui::LinkLabel* label = place(new ui::LinkLabel(caption, parent), name, left, top, width, height);
    const int needed = label->sizeHint().width();
    if (needed > width)
        label->setGeometry(left - (needed - width + 1) / 2, top, needed, height);
    return label;
}

// A link that stays hidden and disabled until the window says otherwise.
ui::LinkLabel* documentLink(
    QWidget* parent, const char* name, const char* caption, int left, int top, int width, int height)
{
    ui::LinkLabel* label = link(parent, name, QString::fromLatin1(caption), left, top, width, height);
    label->setEnabled(false);
    label->setVisible(false);
    return label;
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
    m_history = startHistoryRecording(this, settingsPath());
    m_analysisRunner->setDraftMaker(&HistoryRecorder::draftOf);
    setWindowTitle(QString::fromLatin1(WindowCaption));
    setFont(ui::windowFont());
    // The controls keep their places: the window has one size (scaled with the screen) and
    // no maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
        | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setFixedSize(478, 297);
    move(208, 165);

    createFolderControls();
    createPages();
    createBottomRow();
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
    m_folderCombo = place(new FolderComboBox(this), "lsDir", 8, 12, 257, 21);
    m_folderCombo->setDropDownHeight(240);
    m_fileList = place(new FileListBox(this), "lbFiles", 8, 36, 257, 178);
    m_fileList->setOwnFiles({pathFromBytes(m_workingFilePath), pathFromBytes(settingsPath())});
    m_fileList->setMask(documentsMask());
    m_fileTypeCombo = place(new FilterComboBox(this), "FilterComboBox1", 8, 218, 257, 21);
    m_fileTypeCombo->setFilter(documentsFilter());
    m_fileTypeCombo->setFileList(m_fileList);
}

void MainWindow::createPages()
{
    m_pages = place(new QTabWidget(this), "PageControl1", 272, 12, 197, 229);

    m_documentPage = new QWidget;
    m_documentPage->setObjectName(QStringLiteral("tsStats"));
    // The figures stand at their places on a panel that scrolls only when a note above it (a
    // text cut short) takes some of the page's room.
    m_textEndsNote = new QLabel(m_documentPage);
    m_textEndsNote->setObjectName(QStringLiteral("lblTextEnds"));
    m_textEndsNote->setWordWrap(true);
    m_textEndsNote->setTextFormat(Qt::PlainText);
    m_textEndsNote->setContentsMargins(8, 4, 4, 2);
    QFont italic = m_textEndsNote->font();
    italic.setItalic(true);
    m_textEndsNote->setFont(italic);
    m_textEndsNote->setVisible(false);
    auto* figuresScroll = new QScrollArea(m_documentPage);
    figuresScroll->setObjectName(QStringLiteral("sbStats"));
    figuresScroll->setFrameShape(QFrame::NoFrame);
    figuresScroll->setWidgetResizable(true);
    figuresScroll->setFocusPolicy(Qt::NoFocus);
    figuresScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_documentFigures = new QWidget;
    m_documentFigures->setObjectName(QStringLiteral("tsStatsFigures"));
    figuresScroll->setWidget(m_documentFigures);
    // The page's own background shows through, as it did with the figures on the page itself.
    figuresScroll->viewport()->setAutoFillBackground(false);
    m_documentFigures->setAutoFillBackground(false);
    auto* documentLayout = new QVBoxLayout(m_documentPage);
    documentLayout->setContentsMargins(0, 0, 0, 0);
    documentLayout->setSpacing(0);
    documentLayout->addWidget(m_textEndsNote);
    documentLayout->addWidget(figuresScroll, 1);
    m_statisticsTitle = boldLabel(m_documentFigures, "Label2", "Statistics", 8, 4, 53, 13);
    m_statisticsLabel = figureLabel(m_documentFigures, "lblStats", 8, 20, 149, 93);
    m_readabilityTitle = boldLabel(m_documentFigures, "Label1", "Flesch-Kincaid Readability", 8, 120, 151, 13);
    m_readabilityLabel = figureLabel(m_documentFigures, "lblReadability", 8, 136, 149, 45);
    m_showSentencesLink
        = link(m_documentFigures, "hbShowSentences", QStringLiteral("Show hard sentences"), 28, 184, 133, 14);
    m_showSentencesLink->setEnabled(false);
    m_pages->addTab(m_documentPage, QStringLiteral("Document"));

    m_wordFrequencyPage = new QWidget;
    m_wordFrequencyPage->setObjectName(QStringLiteral("tsFrequency"));
    m_aToZButton = place(new QRadioButton(QStringLiteral("A to Z"), m_wordFrequencyPage), "rbAtoZ", 16, 12, 57, 17);
    m_aToZButton->setChecked(true);
    m_byCountButton
        = place(new QRadioButton(QStringLiteral("Frequency"), m_wordFrequencyPage), "RadioButton1", 96, 12, 77, 17);
    m_wordList = place(new QListWidget(m_wordFrequencyPage), "lbWords", 4, 36, 181, 145);
    m_wordList->setSelectionMode(QAbstractItemView::SingleSelection);
    m_wordList->setUniformItemSizes(true);
    m_viewOccurrencesLink
        = documentLink(m_wordFrequencyPage, "hbViewOccurrences", "View all word occurrences", 28, 184, 133, 14);
    m_repeatedWordsLink
        = link(m_wordFrequencyPage, "hbRepeatedWords", QStringLiteral("Repeated words and phrases"), 14, 0, 161, 12);
    m_repeatedWordsLink->setEnabled(false);
    m_pages->addTab(m_wordFrequencyPage, QStringLiteral("Word Frequency"));

    m_standardPage = new StandardPage;
    m_standardPage->setObjectName(QStringLiteral("tsStandard"));
    m_pages->addTab(m_standardPage, QStringLiteral("Standard"));
    // Three tabs in the page control's width: all stay in view, shortened where they must be,
    // each with its whole caption as its tooltip.
    m_pages->setUsesScrollButtons(false);
    m_pages->setElideMode(Qt::ElideRight);
    for (int page = 0; page < m_pages->count(); ++page)
        m_pages->setTabToolTip(page, m_pages->tabText(page));

    m_pages->setCurrentWidget(m_documentPage);
}

void MainWindow::createBottomRow()
{
    // A lowered rule along the top edge of its area, above the bottom row.
    m_bottomRule = place(new QFrame(this), "Bevel1", 4, 248, 465, 9);
    m_bottomRule->setFrameShape(QFrame::HLine);
    m_bottomRule->setFrameShadow(QFrame::Sunken);
    m_bottomRule->setFrameRect(QRect(0, 0, 465, 2));
    m_bottomRule->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_lineBreakOption
        = place(new QCheckBox(QStringLiteral("linebreaks are sentences."), this), "cbIsLBSentence", 12, 256, 169, 17);
    m_printLink = documentLink(this, "hbPrintVorlane", "Print Vorlane", 200, 256, 71, 14);
    m_printerFontLink = documentLink(this, "hbPrinterFont", "Printer Font", 279, 256, 55, 14);
    m_aboutLink = link(this, "HotLabel1", QStringLiteral("About"), 436, 256, 29, 14);
    m_folderOverviewLink = link(this, "hbFolderOverview", QStringLiteral("Folder overview"), 342, 256, 86, 14);

    // The black bar along the bottom edge, with the credit line on it in white.
    m_bottomBand = place(new QFrame(this), "Shape1", 0, 280, 478, 16);
    m_bottomBand->setAutoFillBackground(true);
    QPalette black = m_bottomBand->palette();
    black.setColor(QPalette::Window, Qt::black);
    m_bottomBand->setPalette(black);
    m_websiteLink = link(this, "hbGoSiteURL", QString::fromUtf8(CreditLine), 154, 282, 169, 14);
    m_websiteLink->setLinkColor(Qt::white);
    m_websiteLink->setPressedLinkColor(Qt::white);
}

void MainWindow::setControlTabOrder()
{
    // One loop for Tab and Shift+Tab. The controls of both pages follow the page tabs; those of
    // the page out of view, and disabled links, are passed over.
    m_tabChain = TabChain({
        m_folderCombo,
        m_fileList,
        m_pages,
        m_showSentencesLink, // "Document" page
        m_repeatedWordsLink,
        m_aToZButton,
        m_byCountButton,
        m_wordList,
        m_viewOccurrencesLink, // "Word Frequency" page
        m_fileTypeCombo,
        m_lineBreakOption,
        m_printLink,
        m_printerFontLink,
        m_folderOverviewLink,
        m_aboutLink,
        m_websiteLink,
    });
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
    connectHandler(m_byCountButton, &QRadioButton::clicked, this, &MainWindow::onWordOrderClicked);
    connectHandler(m_lineBreakOption, &QCheckBox::toggled, this, &MainWindow::onLineBreakOptionToggled);
    connectHandler(m_viewOccurrencesLink, &ui::LinkLabel::clicked, this, &MainWindow::onViewOccurrencesClicked);
    connectHandler(m_printLink, &ui::LinkLabel::clicked, this, &MainWindow::onPrintClicked);
    connectHandler(m_printerFontLink, &ui::LinkLabel::clicked, this, &MainWindow::onPrinterFontClicked);
    connectHandler(m_aboutLink, &ui::LinkLabel::clicked, this, &MainWindow::onAboutClicked);
    connectHandler(m_websiteLink, &ui::LinkLabel::clicked, this, &MainWindow::onWebsiteClicked);
    connectHandler(m_showSentencesLink, &ui::LinkLabel::clicked, this, &MainWindow::onShowSentencesClicked);
    connectHandler(m_repeatedWordsLink, &ui::LinkLabel::clicked, this, &MainWindow::onRepeatedWordsClicked);
    connectHandler(m_folderOverviewLink, &ui::LinkLabel::clicked, this, &MainWindow::onFolderOverviewClicked);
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
