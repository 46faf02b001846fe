/*
 * Builds the borderless square window that the splash and the About window share. The picture file
 * is looked for once, when the window is built, and each paint fills the plain colour first and
 * then draws the picture. Labels made with PlaceLabel have no background of their own, so the
 * picture shows through them.
 */
#include "output/form_picture_window.h"

#include "core/app/program_folder.h"
#include "platform/twips.h"
#include "platform/window_fonts.h"

#include <QLabel>
#include <QPainter>

namespace {
// The background where there is no picture: the light colour the labels are made for.
const QColor PlainBackground(0xF4, 0xED, 0xDB);
}  // namespace

FormPictureWindow::FormPictureWindow(CalcState& s, Qt::WindowFlags flags, QWidget* parent)
    : QWidget(parent, flags | Qt::FramelessWindowHint), s_(s) {
    setFixedSize(TwipsToPixels(7200), TwipsToPixels(7200));
    // If no file is found, picture_ stays null and paintEvent shows only the fill.
    if (auto file = FindInFolder(s_.AppPath, SplashPictureName)) picture_.load(QString::fromStdString(file->string()));
    Label2 = PlaceLabel(QString::fromStdString("Ver.  " + s_.VersionStr), 300, 750, 4575, 350, 9.75);
    Label2->setObjectName("Label2");
    LabelTailNumber = PlaceLabel(QString::fromStdString(s_.TailNumber), 300, 1050, 4575, 350, 9.75);
    LabelTailNumber->setObjectName("LabelTailNumber");
    LabelTailNumber->setStyleSheet("color: #FF0000;");
}

QLabel* FormPictureWindow::PlaceLabel(const QString& text, int leftTw, int topTw, int widthTw, int heightTw,
                                      double points) {
    auto* label = new QLabel(text, this);
    label->setGeometry(TwipsToPixels(leftTw), TwipsToPixels(topTw), TwipsToPixels(widthTw), TwipsToPixels(heightTw));
    label->setFont(SansSerifFont(points));
    label->setAttribute(Qt::WA_TranslucentBackground);
    label->setAutoFillBackground(false);
    return label;
}

void FormPictureWindow::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // The fill comes first, so a picture smaller than the window leaves the plain colour around
    // it.
    p.fillRect(rect(), PlainBackground);
    if (!picture_.isNull()) p.drawPixmap(0, 0, picture_);
}
