#include "main_window.h"

#include <QCheckBox>
#include <QFrame>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QTabWidget>

#include "dir_tree_combo.h"
#include "document_analysis_runner.h"
#include "document_masks.h"
#include "error_handler.h"
#include "file_list_box.h"
#include "filter_combo_box.h"
#include "hot_label.h"
#include "print/window_font.h"
#include "product_info.h"
#include "screen_fit.h"
#include "standard_page.h"
#include "vorlane_version.h"
#include "window_captions.h"

namespace vorlane::app {

namespace {

// A folder path as the analysis and the settings take it: bytes, ending in '/'.
std::string folderBytes(const QString& folder)
{
    std::string bytes = QFile::encodeName(folder).toStdString();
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
THotLabel* link(QWidget* parent, const char* name, const QString& caption, int left, int top, int width, int height)
{
    THotLabel* label = place(new THotLabel(caption, parent), name, left, top, width, height);
    const int needed = label->sizeHint().width();
    if (needed > width)
        label->setGeometry(left - (needed - width + 1) / 2, top, needed, height);
    return label;
}

// A link that stays hidden and disabled until the window says otherwise.
THotLabel* documentLink(QWidget* parent, const char* name, const char* caption, int left, int top, int width,
                        int height)
{
    THotLabel* label = link(parent, name, QString::fromLatin1(caption), left, top, width, height);
    label->setEnabled(false);
    label->setVisible(false);
    return label;
}

// Connects `signal` to a handler of the window, run through the general error handler.
template <typename Sender, typename Signal>
void connectHandler(Sender* sender, Signal signal, TForm1* window, void (TForm1::*handler)())
{
    QObject::connect(sender, signal, window, [window, handler] { runGuarded([&] { (window->*handler)(); }); });
}

} // namespace

TForm1::TForm1(const QString& appDir, InstanceManager* guard, QWidget* parent)
    : TForm1(FileLocations{appDir, appDir, appDir, false}, guard, parent)
{
}

TForm1::TForm1(const FileLocations& locations, InstanceManager* guard, QWidget* parent)
    : QWidget(parent), m_analysis(QFile::encodeName(locations.workingFolder).toStdString()),
      m_settingsFolder(folderBytes(locations.settingsFolder)), m_defaultOpenDir(folderBytes(locations.defaultOpenDir)),
      m_guard(guard), m_printerFont(print::windowFont())
{
    setObjectName(QStringLiteral("Form1"));
    m_analysisRunner = new DocumentAnalysisRunner(
        m_analysis.AppDir, [this](DocumentAnalysisResult& result) { runGuarded([&] { showAnalysis(result); }); }, this);
    setWindowTitle(QString::fromLatin1(WindowCaption));
    setFont(print::windowFont());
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
    runGuarded([this] { FormCreate(); });
}

void TForm1::closeEvent(QCloseEvent* event)
{
    runGuarded([this] { FormDestroy(); });
    QWidget::closeEvent(event);
}

void TForm1::createFolderControls()
{
    lsDir = place(new TDirTreeCombo(this), "lsDir", 8, 12, 257, 21);
    lsDir->setDropDownHeight(240);
    lbFiles = place(new TFileListBox(this), "lbFiles", 8, 36, 257, 178);
    lbFiles->setOwnFiles({QFile::decodeName(QByteArray::fromStdString(m_analysis.WorkingFilePath())),
                          QFile::decodeName(QByteArray::fromStdString(settingsPath()))});
    lbFiles->setMask(documentsMask());
    FilterComboBox1 = place(new TFilterComboBox(this), "FilterComboBox1", 8, 218, 257, 21);
    FilterComboBox1->setFilter(documentsFilter());
    FilterComboBox1->setFileList(lbFiles);
}

void TForm1::createPages()
{
    PageControl1 = place(new QTabWidget(this), "PageControl1", 272, 12, 197, 229);

    tsStats = new QWidget;
    tsStats->setObjectName(QStringLiteral("tsStats"));
    Label2 = boldLabel(tsStats, "Label2", "Statistics", 8, 4, 53, 13);
    lblStats = figureLabel(tsStats, "lblStats", 8, 20, 149, 93);
    Label1 = boldLabel(tsStats, "Label1", "Flesch-Kincaid Readability", 8, 120, 151, 13);
    lblReadability = figureLabel(tsStats, "lblReadability", 8, 136, 149, 45);
    hbShowSentences = link(tsStats, "hbShowSentences", QStringLiteral("Show hard sentences"), 28, 184, 133, 14);
    hbShowSentences->setEnabled(false);
    PageControl1->addTab(tsStats, QStringLiteral("Document"));

    tsFrequency = new QWidget;
    tsFrequency->setObjectName(QStringLiteral("tsFrequency"));
    rbAtoZ = place(new QRadioButton(QStringLiteral("A to Z"), tsFrequency), "rbAtoZ", 16, 12, 57, 17);
    rbAtoZ->setChecked(true);
    RadioButton1 = place(new QRadioButton(QStringLiteral("Frequency"), tsFrequency), "RadioButton1", 96, 12, 77, 17);
    lbWords = place(new QListWidget(tsFrequency), "lbWords", 4, 36, 181, 145);
    lbWords->setSelectionMode(QAbstractItemView::SingleSelection);
    lbWords->setUniformItemSizes(true);
    hbViewOccurrences = documentLink(tsFrequency, "hbViewOccurrences", "View all word occurrences", 28, 184, 133, 14);
    hbRepeatedWords = link(tsFrequency, "hbRepeatedWords", QStringLiteral("Repeated words and phrases"), 14, 0, 161, 12);
    hbRepeatedWords->setEnabled(false);
    PageControl1->addTab(tsFrequency, QStringLiteral("Word Frequency"));

    tsStandard = new TStandardPage;
    tsStandard->setObjectName(QStringLiteral("tsStandard"));
    PageControl1->addTab(tsStandard, QStringLiteral("Standard"));
    // Three tabs in the page control's width: all stay in view, shortened where they must be,
    // each with its whole caption as its tooltip.
    PageControl1->setUsesScrollButtons(false);
    PageControl1->setElideMode(Qt::ElideRight);
    for (int page = 0; page < PageControl1->count(); ++page)
        PageControl1->setTabToolTip(page, PageControl1->tabText(page));

    PageControl1->setCurrentWidget(tsStats);
}

void TForm1::createBottomRow()
{
    // A lowered rule along the top edge of its area, above the bottom row.
    Bevel1 = place(new QFrame(this), "Bevel1", 4, 248, 465, 9);
    Bevel1->setFrameShape(QFrame::HLine);
    Bevel1->setFrameShadow(QFrame::Sunken);
    Bevel1->setFrameRect(QRect(0, 0, 465, 2));
    Bevel1->setAttribute(Qt::WA_TransparentForMouseEvents);
    cbIsLBSentence = place(new QCheckBox(QStringLiteral("linebreaks are sentences."), this), "cbIsLBSentence", 12, 256,
                           169, 17);
    hbPrintVorlane = documentLink(this, "hbPrintVorlane", "Print Vorlane", 200, 256, 71, 14);
    hbPrinterFont = documentLink(this, "hbPrinterFont", "Printer Font", 279, 256, 55, 14);
    HotLabel1 = link(this, "HotLabel1", QStringLiteral("About"), 436, 256, 29, 14);
    hbFolderOverview = link(this, "hbFolderOverview", QStringLiteral("Folder overview"), 342, 256, 86, 14);

    // The black bar along the bottom edge, with the credit line on it in white.
    Shape1 = place(new QFrame(this), "Shape1", 0, 280, 478, 16);
    Shape1->setAutoFillBackground(true);
    QPalette black = Shape1->palette();
    black.setColor(QPalette::Window, Qt::black);
    Shape1->setPalette(black);
    hbGoSiteURL = link(this, "hbGoSiteURL", QString::fromUtf8(CreditLine), 154, 282, 169, 14);
    hbGoSiteURL->setColorLink(Qt::white);
    hbGoSiteURL->setColorALink(Qt::white);
}

void TForm1::setControlTabOrder()
{
    // One loop for Tab and Shift+Tab. The controls of both pages follow the page tabs; those of
    // the page out of view, and disabled links, are passed over.
    m_tabChain = TabChain({
        lsDir,
        lbFiles,
        PageControl1,
        hbShowSentences,                                   // "Document" page
        hbRepeatedWords, rbAtoZ, RadioButton1, lbWords, hbViewOccurrences, // "Word Frequency" page
        FilterComboBox1,
        cbIsLBSentence,
        hbPrintVorlane,
        hbPrinterFont,
        hbFolderOverview,
        HotLabel1,
        hbGoSiteURL,
    });
}

bool TForm1::focusNextPrevChild(bool next)
{
    return m_tabChain.focusNext(next) || QWidget::focusNextPrevChild(next);
}

void TForm1::connectHandlers()
{
    connectHandler(lsDir, &TDirTreeCombo::changed, this, &TForm1::lsDirChange);
    connectHandler(lbFiles, &TFileListBox::selectionClicked, this, &TForm1::lbFilesClick);
    connectHandler(rbAtoZ, &QRadioButton::clicked, this, &TForm1::rbAtoZClick);
    connectHandler(RadioButton1, &QRadioButton::clicked, this, &TForm1::rbAtoZClick);
    connectHandler(cbIsLBSentence, &QCheckBox::toggled, this, &TForm1::cbIsLBSentenceClick);
    connectHandler(hbViewOccurrences, &THotLabel::clicked, this, &TForm1::hbViewOccurrencesClick);
    connectHandler(hbPrintVorlane, &THotLabel::clicked, this, &TForm1::hbPrintVorlaneClick);
    connectHandler(hbPrinterFont, &THotLabel::clicked, this, &TForm1::hbPrinterFontClick);
    connectHandler(HotLabel1, &THotLabel::clicked, this, &TForm1::HotLabel1Click);
    connectHandler(hbGoSiteURL, &THotLabel::clicked, this, &TForm1::hbGoSiteURLClick);
    connectHandler(hbShowSentences, &THotLabel::clicked, this, &TForm1::hbShowSentencesClick);
    connectHandler(hbRepeatedWords, &THotLabel::clicked, this, &TForm1::hbRepeatedWordsClick);
    connectHandler(hbFolderOverview, &THotLabel::clicked, this, &TForm1::hbFolderOverviewClick);
}

void TForm1::setVisible(bool visible)
{
    // Before the native window exists, so that the stored position places the frame, as the
    // window manager reads a position given before the window is mapped.
    if (visible && !m_shown) {
        m_shown = true;
        runGuarded([this] { FormShow(); });
    }
    const bool opening = visible && !isVisible();
    QWidget::setVisible(visible);
    if (opening)
        fitToScreen(this); // its place, now that the frame may be known
}

} // namespace vorlane::app
