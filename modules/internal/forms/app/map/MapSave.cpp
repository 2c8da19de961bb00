/*
 * Shows a small clickable picture over the map that asks the editor to save. The widget is a child
 * of the map area and computes its place when Pokaz is called, so a resized map needs another
 * call.
 */
#include "MapSave.h"

#include "OknoEdycjaMapy.h"

#include <QMouseEvent>
#include <QSvgWidget>
#include <QVBoxLayout>

TFormMapSave *FormMapSave = nullptr;

namespace {

const char *kDyskietka =
    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"64\" height=\"64\" viewBox=\"0 0 64 64\">"
    "<path d=\"M6 4h44l10 10v44a2 2 0 0 1-2 2H6a2 2 0 0 1-2-2V6a2 2 0 0 1 2-2z\" fill=\"#0093ff\"/>"
    "<rect x=\"14\" y=\"4\" width=\"30\" height=\"18\" fill=\"#ffffff\"/>"
    "<rect x=\"34\" y=\"7\" width=\"7\" height=\"12\" fill=\"#0093ff\"/>"
    "<rect x=\"12\" y=\"34\" width=\"40\" height=\"22\" rx=\"2\" fill=\"#ffffff\"/>"
    "<rect x=\"17\" y=\"40\" width=\"30\" height=\"3\" fill=\"#9bd3ff\"/>"
    "<rect x=\"17\" y=\"47\" width=\"30\" height=\"3\" fill=\"#9bd3ff\"/></svg>";

} // namespace

TFormMapSave::TFormMapSave(QWidget *Mapa) : QWidget(Mapa)
{
    FormMapSave = this;
    setObjectName(QStringLiteral("FormMapSave"));
    setAttribute(Qt::WA_TranslucentBackground);
    // Less the margins of 8 and 6 on each side, this leaves a square for the picture: 81 - 16 = 65
    // and 77 - 12 = 65.
    setFixedSize(81, 77);
    setCursor(Qt::PointingHandCursor);
    setToolTip(QStringLiteral("Zapisz zmiany"));
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(8, 6, 8, 6);
    Image1 = new QSvgWidget(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->load(QByteArray(kDyskietka));
    // Clicks fall through the picture to this widget, whose mousePressEvent does the saving.
    Image1->setAttribute(Qt::WA_TransparentForMouseEvents);
    uklad->addWidget(Image1);
}

TFormMapSave::~TFormMapSave()
{
    if (FormMapSave == this)
        FormMapSave = nullptr;
}

void TFormMapSave::Pokaz()
{
    // On a map area of 800 by 600 this gives 800 - 81 - 10 = 709 and 600 - 77 - 10 = 513.
    if (QWidget *m = parentWidget())
        move(m->width() - width() - 10, m->height() - height() - 10);
    show();
    raise();
}

void TFormMapSave::mousePressEvent(QMouseEvent *e)
{
    if (e->button() == Qt::LeftButton && FormOknoEdycjaMapy)
        FormOknoEdycjaMapy->ZapiszZmiany();
}
