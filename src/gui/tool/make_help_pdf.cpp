// Renders the program's help document from its Markdown source into the PDF
// that the program folder ships ("KELM2.0 FAQ.pdf"); run by the build:
//   kelm_make_help_pdf <source.md> <output.pdf>
// Needs no display: it runs on Qt's offscreen platform.

#include <cstdio>

#include <QFile>
#include <QFont>
#include <QGuiApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QSaveFile>
#include <QStringList>
#include <QTextDocument>

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: kelm_make_help_pdf <source.md> <output.pdf>\n");
    return 2;
  }
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);

  QFile source(QString::fromLocal8Bit(argv[1]));
  if (!source.open(QIODevice::ReadOnly)) {
    std::fprintf(stderr, "kelm_make_help_pdf: cannot read %s\n", argv[1]);
    return 1;
  }
  const QString text = QString::fromUtf8(source.readAll());

  QTextDocument document;
  QFont font;
  // The first of these that the system has; all of them hold the Chinese characters.
  font.setFamilies({QStringLiteral("WenQuanYi Micro Hei"), QStringLiteral("Noto Sans CJK SC"),
                    QStringLiteral("Microsoft YaHei"), QStringLiteral("SimSun")});
  font.setPointSizeF(10.5);
  document.setDefaultFont(font);
  document.setMarkdown(text);

  // Written whole beside the target, then moved over it.
  QSaveFile out(QString::fromLocal8Bit(argv[2]));
  if (!out.open(QIODevice::WriteOnly)) {
    std::fprintf(stderr, "kelm_make_help_pdf: cannot write %s\n", argv[2]);
    return 1;
  }
  {
    QPdfWriter pdf(&out);
    pdf.setTitle(QStringLiteral("Dorv8 KELM 使用说明与常见问题"));
    pdf.setCreator(QStringLiteral("Dorv8 KELM"));
    pdf.setPageSize(QPageSize(QPageSize::A4));
    pdf.setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Millimeter);
    pdf.setResolution(300);
    document.print(&pdf);
  }
  if (!out.commit()) {
    std::fprintf(stderr, "kelm_make_help_pdf: cannot write %s\n", argv[2]);
    return 1;
  }
  return 0;
}
