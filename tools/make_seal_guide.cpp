// Paints appdir/SealGuide.png, the program's own Seal guide picture, which
// the Seal panel shows for a bundle that uses the default picture. Built by
// hand when the picture is to change:
//   g++ -std=c++20 -fPIC make_seal_guide.cpp $(pkg-config --cflags --libs Qt6Gui) -o /tmp/make_seal_guide
//   QT_QPA_PLATFORM=offscreen /tmp/make_seal_guide ../appdir/SealGuide.png
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

int main(int argc, char** argv) {
  QGuiApplication app(argc, argv);
  if (argc < 2) return 2;
  const QSize size(850, 570);
  QImage image(size, QImage::Format_RGB32);
  QPainter p(&image);
  p.setRenderHint(QPainter::Antialiasing);
  QLinearGradient sky(0, 0, 0, size.height());
  sky.setColorAt(0, QColor(18, 38, 66));
  sky.setColorAt(1, QColor(28, 92, 120));
  p.fillRect(image.rect(), sky);

  const QColor gold(232, 190, 96);
  QFont title;
  title.setFamily("WenQuanYi Micro Hei");
  title.setPixelSize(44);
  title.setBold(true);
  p.setFont(title);
  p.setPen(Qt::white);
  p.drawText(QRect(0, 60, size.width(), 60), Qt::AlignCenter, QString::fromUtf8("Seal 一体化包"));

  QFont body = title;
  body.setPixelSize(20);
  body.setBold(false);
  p.setFont(body);
  const char* lines[] = {
      "在下方“选择配置项”中选择本包的配置，所选配置立即载入",
      "“修改配置参数”：收起本图，查看与修改各页的设置（配置允许时）",
      "“设置自定义包”：查看本包带来的自定义包及其加载顺序",
      "“打开独立配置”：载入您自己的配置文件（本包允许时）",
      "点击下方的空白处可以再次展开本图",
  };
  int y = 170;
  for (const char* line : lines) {
    p.setPen(gold);
    p.drawEllipse(QPointF(150, y + 14), 4, 4);
    p.setPen(Qt::white);
    p.drawText(QRect(170, y, size.width() - 220, 30), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(line));
    y += 52;
  }
  QFont small = body;
  small.setPixelSize(15);
  p.setFont(small);
  p.setPen(QColor(200, 210, 220));
  p.drawText(QRect(0, size.height() - 70, size.width(), 30), Qt::AlignCenter,
             QString::fromUtf8("Seal包只是隐藏内容，其中的各项限制只在本程序中有效"));
  p.end();
  return image.save(argv[1], "PNG") ? 0 : 1;
}
