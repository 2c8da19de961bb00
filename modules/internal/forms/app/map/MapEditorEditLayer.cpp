/*
 * Lets the user change the style of one layer and hands the result to the request queue. PokazOkno
 * resets the window and remembers the layer's index and id; ZapiszZmiany uses both to get the
 * queue, switches to the busy panel and sends the style. Completion code reaches the dialog
 * through the callbacks in CeleZakonczenia, and every way of closing passes through closeEvent,
 * which ends the busy state.
 */
#include "app/map/MapEditorEditLayer.h"

#include "KodyZapytan.h"
#include "app/map/EditLayer.h"
#include "KursorOczekiwania.h"
#include "OknoDialogowe.h"
#include "StylWarstwy.h"
#include "WyborKoloru.h"

#include "Communication.h"
#include "Log.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

TFormMapEditorEditLayer *FormMapEditorEditLayer = nullptr;

TFormMapEditorEditLayer::TFormMapEditorEditLayer()
    : QWidget(nullptr, Qt::Window | Qt::WindowStaysOnTopHint | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormMapEditorEditLayer"));
    setWindowTitle(QStringLiteral("Kestrova - Edytuj warstwę"));
    // Closing this dialog must not count towards Qt's quit on the last closed window.
    setAttribute(Qt::WA_QuitOnClose, false);

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    Panele = new QStackedWidget(this);
    uklad->addWidget(Panele);

    auto *ustawienia = new TPanelStyluWarstwy(Panele);
    Panel3 = ustawienia;
    Panel3->setObjectName(QStringLiteral("Panel3"));
    // Copies the panel's control pointers into the inherited base part, so that Button1, Edit6 and
    // the others can be used here directly. It has to run before the connect calls below, which
    // read those pointers.
    TKontrolkiStyluWarstwy::operator=(*ustawienia);
    Panele->addWidget(Panel3);

    Panel4 = new QWidget(Panele);
    Panel4->setObjectName(QStringLiteral("Panel4"));
    auto *u4 = new QVBoxLayout(Panel4);
    u4->setContentsMargins(16, 12, 16, 12);
    u4->addWidget(TPanelStyluWarstwy::Tytul(Panel4));
    ActivityIndicator1 = new TActivityIndicator(Panel4);
    ActivityIndicator1->setObjectName(QStringLiteral("ActivityIndicator1"));
    u4->addWidget(ActivityIndicator1, 1, Qt::AlignCenter);
    Panele->addWidget(Panel4);
    Panele->setCurrentWidget(Panel3);
    resize(360, 200);

    connect(Button1, &QPushButton::clicked, this, &TFormMapEditorEditLayer::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormMapEditorEditLayer::Button2Click);

    // The callbacks capture this, so they must not outlive the dialog; the destructor resets them
    // first.
    CeleZakonczenia.FormMapEditorEditLayer = TCelMapEditorEditLayer{
        .WynikOperacji = [this] { return WynikOperacji; },
        .UstawWynikOperacji = [this](int Wynik) { WynikOperacji = Wynik; },
        .Close = [this] { close(); },
        .IndeksElementu = [this] { return IndeksElementu; },
    };
}

TFormMapEditorEditLayer::~TFormMapEditorEditLayer()
{
    CeleZakonczenia.FormMapEditorEditLayer.reset();
    if (FormMapEditorEditLayer == this)
        FormMapEditorEditLayer = nullptr;
}

void TFormMapEditorEditLayer::PokazOkno(QWidget *FormaZKtorejPokazuje, const QString &Tryb, int Indeks, int X, int Y)
{
    KursorOczekiwania kursor;
    try {
        // Centred over the opener, then moved to the point when one is given.
        FormaZKtorejPokazalem.Przejmij(this, FormaZKtorejPokazuje);
        if (X >= 0 && Y >= 0)
            move(X, Y);
        // The window is reused, so whatever an earlier save left behind is undone here: the
        // result, the busy panel and the running indicator.
        setEnabled(true);
        WynikOperacji = 0;
        Panele->setCurrentWidget(Panel3);
        ActivityIndicator1->setAnimate(false);
        show();
        raise();
        // The index is checked before at(): with 5 layers, 0 to 4 are accepted. Otherwise the
        // window is shown without loading a style.
        if (Tryb == QLatin1String("Edytuj") && DB && Indeks >= 0 && Indeks < DB->SerwerTablicaWarstw.size()) {
            const TLayer &w = DB->SerwerTablicaWarstw.at(Indeks);
            IndeksElementu = Indeks;
            IdWarstwy = w.ID;
            PokazStyl(w);
        }
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Bład w pokazywaniu okna edycji warstwy"));
    }
}

void TFormMapEditorEditLayer::ZapiszZmiany()
{
    // A null queue means nothing is sent, and the settings panel stays in front.
    TSerwerWatekKolejkaZapytan *kolejka = KolejkaZapisuStylu(this, IndeksElementu, IdWarstwy);
    if (!kolejka)
        return;
    // The wait cursor is held in a member because it must last beyond this method, until
    // closeEvent. The check keeps a second save from creating it again.
    if (!m_kursor)
        m_kursor.emplace();
    Panele->setCurrentWidget(Panel4);
    ActivityIndicator1->setAnimate(true);
    // Set before sending, so that the task code is in place by the time the request can finish.
    AktualneZadanie = TKodZadania::ZapisStyluWarstwyZEdytora;
    WyslijStylWarstwy(*kolejka, IndeksElementu, *this);
}

void TFormMapEditorEditLayer::Button1Click()
{
    WynikOperacji = 43;
    ZapiszZmiany();
}

void TFormMapEditorEditLayer::Button2Click()
{
    close();
}

void TFormMapEditorEditLayer::UpDown1Click(bool Gora)
{
    TPolaStyluWarstwy::KrokGrubosci(Edit6, Gora);
}

void TFormMapEditorEditLayer::Edit6Change()
{
    // The cast holds because the constructor creates Panel3 as a TPanelStyluWarstwy.
    static_cast<TPanelStyluWarstwy *>(Panel3)->SprawdzGrubosc();
}

// Undoes what PokazOkno and ZapiszZmiany set up: Oddaj is the counterpart of Przejmij, and
// resetting m_kursor ends the wait cursor.
void TFormMapEditorEditLayer::closeEvent(QCloseEvent *event)
{
    Label4->clear();
    m_kursor.reset();
    ActivityIndicator1->setAnimate(false);
    FormaZKtorejPokazalem.Oddaj();
    event->accept();
}
