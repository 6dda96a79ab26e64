#include "app/Form1.h"

#include <QMouseEvent>

#include "app/Form2.h"
#include "app/Windows.h"
#include "ui/qt/Fonts.h"

using ui::twipsRect;

Form1::Form1(Windows& windows)
    : ui::Form({ui::twips(10785), ui::twips(8835)}, {0, 0, 255}), windows_(windows) {
  setMouseTracking(true);

  Label2 = new ui::Label(this);
  Label2->setGeometry(twipsRect(720, 1920, 9615, 1695));
  ui::setCaption(Label2, QStringLiteral(" Интерференция"), ui::layoutFont("Arial", 60));
  Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
  Label2->setStyleSheet("color: rgb(255, 128, 0); background: transparent;");

  Label1 = new ui::Label(this);
  Label1->setGeometry(twipsRect(2160, 3240, 7815, 975));
  ui::setCaption(Label1, QStringLiteral("(опыты компьютерного моделирования)"),
                 ui::layoutFont("MS Sans Serif", 18));
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Label1->setStyleSheet("color: rgb(0, 192, 0); background: rgb(0, 0, 255);");
  Label1->setAutoFillBackground(true);

  Shape31 = new ui::FrameShape(this);
  Shape31->setGeometry(twipsRect(4680, 6960, 1215, 495));
  Shape31->setBorderColor(Qt::white);
  Shape31->setBorderWidth(1);

  Label31 = new ui::Label(this);
  Label31->setGeometry(twipsRect(4680, 6960, 1215, 495));
  ui::setCaption(Label31, QStringLiteral("ok"), ui::layoutFont("MS Sans Serif", 13.5, true));
  Label31->setAlignment(Qt::AlignCenter);
  Label31->setStyleSheet("color: white; background: transparent;");
  Label31->onMouseMove = [this] { Label31_MouseMove(); };
  Label31->onMouseDown = [this] { Label31_MouseDown(); };
}

void Form1::mouseMoveEvent(QMouseEvent* event) {
  Form_MouseMove();
  event->accept();
}

void Form1::Form_MouseMove() { Shape31->setBorderWidth(1); }

void Form1::Label31_MouseMove() { Shape31->setBorderWidth(3); }

void Form1::Label31_MouseDown() {
  windows_.form2().Show();
  Hide();
}
