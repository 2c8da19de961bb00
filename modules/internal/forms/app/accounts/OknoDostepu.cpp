/*
 * Builds a page with two read-only counters and buttons that lead to the group and account pages.
 * The numbers come from DB->SerwerStatystyki; WyswietlDane copies them into the fields and fetches
 * nothing itself. The refresh button starts the fetch, and the callback registered in
 * CeleZakonczenia lets other code have the page redrawn. The page also publishes itself through
 * the global FormOknoDostepu, and the destructor withdraws both.
 */
#include "OknoDostepu.h"

#include "Communication.h"
#include "EtykietaPogrubiona.h"
#include "KartyOknaGlownego.h"
#include "KodyZapytan.h"
#include "Log.h"
#include "OtwieraczKarty.h"
#include "PomocnikiStron.h"
#include "SerwerDB.h"
#include "SerwerKonfiguratorKont.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SerwerOknoGrupUzytkownikow.h"
#include "StanProgramu.h"
#include "StronaKont.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

// Set by the constructor and null while no page exists.
TFormOknoDostepu *FormOknoDostepu = nullptr;

namespace {

// Looks like plain text: no frame, transparent, and unable to take the focus. It starts at 0 until
// WyswietlDane fills it.
QLineEdit *licznik(QWidget *rodzic, const char *nazwa)
{
    auto *e = new QLineEdit(QStringLiteral("0"), rodzic);
    e->setObjectName(QString::fromLatin1(nazwa));
    e->setReadOnly(true);
    e->setFrame(false);
    e->setFixedWidth(80);
    e->setFocusPolicy(Qt::NoFocus);
    e->setStyleSheet(QStringLiteral("background: transparent;"));
    return e;
}

} // namespace

TFormOknoDostepu::TFormOknoDostepu(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("FormOknoDostepu"));
    FormOknoDostepu = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->setSpacing(0);

    auto *belka = new QWidget(this);
    belka->setObjectName(QStringLiteral("Panel1"));
    auto *ukladBelki = new QHBoxLayout(belka);
    ukladBelki->setContentsMargins(4, 2, 4, 2);
    RzToolButton1 = PrzyciskNarzedzia(belka, "RzToolButton1", QStringLiteral("Odśwież"), QStyle::SP_BrowserReload);
    DuzaIkona(RzToolButton1);
    ukladBelki->addWidget(RzToolButton1);
    ukladBelki->addStretch(1);
    uklad->addWidget(belka);

    auto *tresc = new QWidget(this);
    auto *siatka = new QGridLayout(tresc);
    siatka->setContentsMargins(24, 16, 24, 16);
    siatka->setVerticalSpacing(8);
    Edit25 = licznik(tresc, "Edit25");
    Edit1 = licznik(tresc, "Edit1");
    Button1 = new QPushButton(QStringLiteral("Pokaż grupy"), tresc);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button2 = new QPushButton(QStringLiteral("Pokaż użytkowników"), tresc);
    Button2->setObjectName(QStringLiteral("Button2"));

    // Rows 0 to 2 hold the groups, row 3 is a gap of at least 24 pixels, and rows 4 to 6 hold the
    // accounts. The empty row 7 and column 2 take the spare space, which keeps the content at the
    // top left.
    siatka->addWidget(EtykietaPogrubiona(QStringLiteral("Grupy użytkowników"), tresc, 1.2), 0, 0, 1, 3);
    siatka->addWidget(new QLabel(QStringLiteral("Ilość grup w systemie:"), tresc), 1, 0);
    siatka->addWidget(Edit25, 1, 1);
    siatka->addWidget(Button1, 2, 0, Qt::AlignLeft);
    siatka->setRowMinimumHeight(3, 24);
    siatka->addWidget(EtykietaPogrubiona(QStringLiteral("Użytkownicy"), tresc, 1.2), 4, 0, 1, 3);
    siatka->addWidget(new QLabel(QStringLiteral("Ilość użytkowników w systemie:"), tresc), 5, 0);
    siatka->addWidget(Edit1, 5, 1);
    siatka->addWidget(Button2, 6, 0, Qt::AlignLeft);
    siatka->setColumnStretch(2, 1);
    siatka->setRowStretch(7, 1);
    uklad->addWidget(tresc, 1);

    connect(RzToolButton1, &QToolButton::clicked, this, &TFormOknoDostepu::RzToolButton1Click);
    connect(Button1, &QPushButton::clicked, this, &TFormOknoDostepu::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormOknoDostepu::Button2Click);

    // The lambda captures this, so the registration must not outlive the page; the destructor
    // resets it.
    CeleZakonczenia.FormOknoDostepu = TCelOknoDostepu{
        .WyswietlDane = [this] { WyswietlDane(); },
    };
}

TFormOknoDostepu::~TFormOknoDostepu()
{
    CeleZakonczenia.FormOknoDostepu.reset();
    // Cleared only if it still points here, so destroying an older page does not drop the pointer
    // to a newer one.
    if (FormOknoDostepu == this)
        FormOknoDostepu = nullptr;
}

void TFormOknoDostepu::WyswietlDane()
{
    // Without a database object the fields keep their last text.
    if (!DB)
        return;
    Edit25->setText(QString::number(DB->SerwerStatystyki.IloscGrup));
    Edit1->setText(QString::number(DB->SerwerStatystyki.IloscKont));
}

void TFormOknoDostepu::RzToolButton1Click()
{
    // One call fetches both groups and accounts, the two sources of the counters.
    PobierzGrupyIKonta(this, TKodZadania::PobraneKonta);
}

void TFormOknoDostepu::Button1Click() { PokazKarteGrupy(); }

void TFormOknoDostepu::Button2Click() { PokazKarteUzytkownicy(); }

void PokazKarteDostepDoSystemu()
{
    // The last lambda fills the counters of the page it is given from the numbers already held in
    // DB.
    OtworzKarteStrony<TFormOknoDostepu>(FormOknoDostepu,
                                  {QStringLiteral("Dostęp do systemu"), {},
                                   QStringLiteral("Nie udało mi się dodać karty Dostęp do systemu - brak okna głównego!")},
                                  OdswiezPrzyciskiem<TFormOknoDostepu>, [](auto &f) { f.WyswietlDane(); });
}
