// vorlane_qt_pdf_writer IN.html OUT.pdf: prints an HTML page to a PDF with Qt's printer
// (QTextDocument on QPrinter, which numbers the pages at their foot), one producer of the PDF
// corpus of bench/pdf/make_corpus.py. Run it on the offscreen platform.

#include <QApplication>
#include <QFile>
#include <QPrinter>
#include <QTextDocument>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc != 3)
        return 2;
    QFile in(QString::fromLocal8Bit(argv[1]));
    if (!in.open(QIODevice::ReadOnly))
        return 1;
    QTextDocument document;
    document.setHtml(QString::fromUtf8(in.readAll()));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString::fromLocal8Bit(argv[2]));
    document.print(&printer);
    return 0;
}
