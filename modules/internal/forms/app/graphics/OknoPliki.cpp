/*
 * Builds a summary page with the number of graphics files and a button that leads to the graphics
 * page. The number is read from DB by WyswietlDane, which outside code reaches through the
 * callback registered in CeleZakonczenia. The refresh button queues a new list request and leaves
 * the number on screen as it is until that callback runs. The constructor registers the page and
 * the destructor withdraws it.
 */
#include "app/graphics/OknoPliki.h"

#include "KodyZapytan.h"
#include "app/graphics/SerwerPlikiGrafiki.h"

#include "Communication.h"
#include "KartyOknaGlownego.h"
#include "Log.h"
#include "OtwieraczKarty.h"
#include "SerwerDB.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>

TFormOknoPliki *FormOknoPliki = nullptr;

namespace {

void pobierzListe()
{
    // The request is passed as a pointer to a queue method, together with the task code under
    // which its answer is handled.
    OtwieraczKarty::PobierzZCzekaniem(TKodZadania::PobraneGrafiki, &TSerwerWatekKolejkaZapytan::PobierzListePlikowGraficznych);
}

} // namespace

TFormOknoPliki::TFormOknoPliki(QWidget *parent)
    : TStronaPodsumowania(QStringLiteral("FormOknoPliki"), QStringLiteral("Pliki"), parent)
{
    FormOknoPliki = this;

    Label3 = Naglowek(QStringLiteral("Pliki graficzne"), 0, 3);
    Label3->setObjectName(QStringLiteral("Label3"));
    StaticText3 = Etykieta(QStringLiteral("Ilość plików graficznych:"), 1);
    StaticText3->setObjectName(QStringLiteral("StaticText3"));
    Edit25 = Licznik("Edit25", 1);
    // This page's count stays in a framed box, empty until the data come.
    Edit25->clear();
    Edit25->setFrame(true);
    Edit25->setPalette(QPalette());
    Edit25->setMinimumWidth(0);
    Edit25->setMaximumWidth(120);
    Button1 = Przycisk(QStringLiteral("Pokaż pliki graficzne"), "Button1", 2, 0, Qt::AlignLeft);
    ZakonczSiatke(2, 3);

    connect(Button1, &QPushButton::clicked, this, &TFormOknoPliki::Button1Click);
    connect(RzToolButton1, &QToolButton::clicked, this, &TFormOknoPliki::RzToolButton1Click);
    // The lambda holds a bare this, so the entry must not outlive the page; the destructor resets
    // it.
    CeleZakonczenia.FormOknoPliki = TCelOknoPliki{.WyswietlDane = [this] { WyswietlDane(); }};
}

TFormOknoPliki::~TFormOknoPliki()
{
    // A page that has been replaced in the global by a newer one must leave the newer one's
    // pointer and callback alone.
    if (FormOknoPliki == this) {
        FormOknoPliki = nullptr;
        CeleZakonczenia.FormOknoPliki.reset();
    }
}

void TFormOknoPliki::WyswietlDane()
{
    // Without a database object the box shows 0, which differs from the empty box of a page that
    // has had no data yet.
    Edit25->setText(QString::number(DB ? DB->SerwerStatystyki.IloscPlikowGraficznych : 0));
}

void TFormOknoPliki::Button1Click()
{
    PokazKarteGrafiki();
}

void TFormOknoPliki::RzToolButton1Click()
{
    pobierzListe();
}

void PokazKartePliki()
{
    OtworzKarteStrony<TFormOknoPliki>(
        FormOknoPliki, {QStringLiteral("Pliki"), QStringLiteral("Nie udało mi się dodać Listy Grafiki do karty!")},
        [](auto &) { pobierzListe(); }, [](auto &f) { f.WyswietlDane(); });
}
