/*
 * Edits one device in a reusable window: PokazOkno fills the fields from DB->SerwerTablicaUrzadzen
 * and EdytujUrzadzenie turns them into a queued request. The table index serves only to find the
 * device; the request carries the IdUrzadzenia kept at opening, so later changes in the table do
 * not redirect the save. Master is taken at the same moment and decides both which rows are
 * visible and which values are sent. Other code reaches the window through callbacks in
 * CeleZakonczenia and OknaUrzadzen, which the constructor sets and the destructor clears.
 * WynikOperacji is zeroed at each showing and each save, and is otherwise set through such a
 * callback.
 */
#include "app/devices/SerwerEdytujUrzadzenie.h"

#include "OknoDialogowe.h"
#include "KodyZapytan.h"
#include "app/devices/SerwerListaUrzadzen.h"
#include "Centrowanie.h"
#include "KursorOczekiwania.h"
#include "StrzalkiUpDown.h"
#include "Communication.h"
#include "Log.h"
#include "NumberEdits.h"
#include "PolaFormularza.h"
#include "SerwerDB.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QVBoxLayout>

#include <exception>

TFormSerwerEdytujUrzadzenie *FormSerwerEdytujUrzadzenie = nullptr;

// "edit_source" passes its body through.

using namespace PolaFormularza;

TFormSerwerEdytujUrzadzenie::TFormSerwerEdytujUrzadzenie()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormSerwerEdytujUrzadzenie"));
    // Closing this top-level window must not count as closing the last window, which would end the
    // program.
    setAttribute(Qt::WA_QuitOnClose, false);
    FormSerwerEdytujUrzadzenie = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(12, 10, 12, 10);
    uklad->setSpacing(8);
    // The heading stays on one line; the dialog widens for a long server name.
    Label2 = Naglowek(this, false);
    uklad->addWidget(Label2);

    auto *siatka = new QGridLayout;
    siatka->setColumnStretch(1, 1);
    CheckBox1 = new QCheckBox(this);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    // Type, MAC address and serial number are labels because they are only shown; they never go
    // into the request.
    LabelTyp = Napis(this, QString(), "LabelTyp");
    EditNazwa = Pole(this, "EditNazwa", 150);
    EditOpis = Pole(this, "EditOpis", 150);
    LabelAdresMAC = Napis(this, QString(), "LabelAdresMAC");
    LabelNumerSeryjny = Napis(this, QString(), "LabelNumerSeryjny");
    EditAdresIP = Pole(this, "EditAdresIP", 50);
    EditPort = PoleLiczby(this, "EditPort", 5);
    UpDown1 = new TUpDown(this);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    Edit1 = Pole(this, "Edit1", 50);
    Edit2 = PoleLiczby(this, "Edit2", 5);
    UpDown2 = new TUpDown(this);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    ComboBox1 = new QComboBox(this);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The order of the items is fixed by ZwrocTrybPracy and ZwrocIndexTrybuPracy: 0 is "auto", 1
    // "main", 2 "alternative". Adding or moving an item means changing both.
    ComboBox1->addItems({QStringLiteral("Automatyczny"), QStringLiteral("Tylko Główny"),
                         QStringLiteral("Tylko Alternatywny")});
    EditInterwal = PoleLiczby(this, "EditInterwal", 3);
    UpDownInterwal = new TUpDown(this);
    UpDownInterwal->setObjectName(QStringLiteral("UpDownInterwal"));

    int wiersz = 0;
    // Adds one row and moves to the next. With TylkoMaster the label and the control both go into
    // WierszeAdresow, so that PokazOkno hides the whole row; the five such rows give ten widgets.
    // Podpis hands the label back to a caller that needs it later.
    auto dodaj = [&](const QString &Etykieta, QWidget *Kontrolka, bool TylkoMaster, QLabel **Podpis = nullptr) {
        QLabel *l = Napis(this, Etykieta);
        siatka->addWidget(l, wiersz, 0);
        siatka->addWidget(Kontrolka, wiersz, 1);
        if (TylkoMaster)
            WierszeAdresow << l << Kontrolka;
        if (Podpis)
            *Podpis = l;
        ++wiersz;
    };
    dodaj(QStringLiteral("Aktywność:"), CheckBox1, false);
    dodaj(QStringLiteral("Typ:"), LabelTyp, false);
    dodaj(QStringLiteral("Nazwa:"), EditNazwa, false);
    dodaj(QStringLiteral("Opis urządzenia:"), EditOpis, false);
    dodaj(QStringLiteral("Adres MAC:"), LabelAdresMAC, false);
    dodaj(QStringLiteral("Numer seryjny:"), LabelNumerSeryjny, false);
    dodaj(QStringLiteral("Adres IP/URL:"), EditAdresIP, true);
    dodaj(QStringLiteral("Port:"), ZeStrzalkami(this, EditPort, UpDown1), true);
    dodaj(QStringLiteral("Alternatywny Adres IP/URL:"), Edit1, true);
    dodaj(QStringLiteral("Alternatywny Port:"), ZeStrzalkami(this, Edit2, UpDown2), true);
    // This label is kept because Edit1Change enables and disables it together with the combo box.
    dodaj(QStringLiteral("Tryb wyboru Adresu IP/URL:"), ComboBox1, true, &LabelTrybWyboru);
    LabelTrybWyboru->setObjectName(QStringLiteral("LabelTrybWyboru"));
    dodaj(QStringLiteral("Interwał odświeżania [s]:"), ZeStrzalkami(this, EditInterwal, UpDownInterwal), false);
    uklad->addLayout(siatka);
    uklad->addStretch(1);

    uklad->addLayout(PrzyciskiDialogu(this, QStringLiteral("Zapisz"), &Button1, &Button2));
    resize(460, 440);

    connect(Button1, &QPushButton::clicked, this, &TFormSerwerEdytujUrzadzenie::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormSerwerEdytujUrzadzenie::Button2Click);
    // textChanged also comes from setText, so Edit1Change runs while PokazOkno fills the fields,
    // not only while the user types.
    connect(Edit1, &QLineEdit::textChanged, this, &TFormSerwerEdytujUrzadzenie::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TFormSerwerEdytujUrzadzenie::Edit1Change);
    connect(EditPort, &QLineEdit::editingFinished, this, [this] { SprawdzZakresLiczby(0, 65535, EditPort); });
    connect(Edit2, &QLineEdit::editingFinished, this, [this] { SprawdzZakresLiczby(0, 65535, Edit2); });
    // The range is checked when editing ends, not at each key: typing 45 passes through 4, which
    // is below 30 and would be corrected too early. The arrows below use the same limits, so a
    // change of range has to be made in both places and in EdytujUrzadzenie.
    connect(EditInterwal, &QLineEdit::editingFinished, this, [this] { SprawdzZakresLiczby(30, 999, EditInterwal); });
    connect(UpDown1, &TUpDown::Click, this,
            [this](TPrzyciskStrzalki b) { ZmienLiczbeStrzalka(b, EditPort, 0, 65535); });
    connect(UpDown2, &TUpDown::Click, this, [this](TPrzyciskStrzalki b) { ZmienLiczbeStrzalka(b, Edit2, 0, 65535); });
    connect(UpDownInterwal, &TUpDown::Click, this,
            [this](TPrzyciskStrzalki b) { ZmienLiczbeStrzalka(b, EditInterwal, 30, 999); });
    // Enter in a field does not go through the button, so the disabled state has to be tested
    // here. Without the test, Enter would start a save that the button refuses.
    const auto zapisz = [this] {
        if (Button1->isEnabled())
            Button1Click();
    };
    for (QLineEdit *e : {EditAdresIP, EditPort, Edit1, Edit2, EditNazwa, EditOpis, EditInterwal})
        connect(e, &QLineEdit::returnPressed, this, zapisz);

    // These callbacks let the completion step read and set the result and close the window. They
    // capture this, so they must not outlive the object; the destructor resets them.
    CeleZakonczenia.FormSerwerEdytujUrzadzenie = TCelSerwerEdytujUrzadzenie{
        .WynikOperacji = [this] { return WynikOperacji; },
        .UstawWynikOperacji = [this](int Wynik) { WynikOperacji = Wynik; },
        .Close = [this] { close(); },
    };
    OknaUrzadzen.EdytujUrzadzenie = [this](QWidget *Opener, const QString &Tryb, int Indeks) {
        PokazOkno(Opener, Tryb, Indeks);
    };
}

TFormSerwerEdytujUrzadzenie::~TFormSerwerEdytujUrzadzenie()
{
    // Only the instance the global pointer names clears the shared entries. If a newer one has
    // been created since, its callbacks stay in place.
    if (FormSerwerEdytujUrzadzenie == this) {
        FormSerwerEdytujUrzadzenie = nullptr;
        CeleZakonczenia.FormSerwerEdytujUrzadzenie.reset();
        OknaUrzadzen.EdytujUrzadzenie = {};
    }
    // Done for every instance, so the opener is given back even when the window is destroyed
    // without having been closed.
    FormaZKtorejPokazalem.Oddaj();
}

QString TFormSerwerEdytujUrzadzenie::ZwrocTrybPracy(int Index) const
{
    // An index other than 1 or 2 gives "auto", including the -1 of a combo box with nothing
    // selected.
    switch (Index) {
    case 1: return QStringLiteral("main");
    case 2: return QStringLiteral("alternative");
    default: return QStringLiteral("auto");
    }
}

int TFormSerwerEdytujUrzadzenie::ZwrocIndexTrybuPracy(const QString &Tryb) const
{
    // The comparison is exact and case-sensitive. An empty or unknown mode gives 0, so it is shown
    // as "Automatyczny" and saved as "auto".
    if (Tryb == QLatin1String("main"))
        return 1;
    if (Tryb == QLatin1String("alternative"))
        return 2;
    return 0;
}

void TFormSerwerEdytujUrzadzenie::PokazOkno(QWidget *OknoZKtoregoPokazuje, const QString &Tryb, int IndeksElementu)
{
    KursorOczekiwania kursor;
    try {
        FormaZKtorejPokazalem.Przejmij(this, OknoZKtoregoPokazuje);
        IndeksEdytowanego = IndeksElementu;
        // Cleared before the lookup, so that a failed opening cannot leave the id of the device
        // edited before; EdytujUrzadzenie does nothing without an id.
        IdUrzadzenia.reset();
        // An earlier opening without a device may have left the button disabled.
        Button1->setEnabled(true);
        // Showing a hidden window runs showEvent, which zeroes WynikOperacji.
        OknoDialogowe::PokazNaWierzchu(this);

        // With three devices, indexes 0 to 2 pass, while -1 and 3 go to the else branch, as does a
        // Tryb other than "Edytuj".
        if (Tryb == QLatin1String("Edytuj") && DB && IndeksElementu >= 0
            && IndeksElementu < DB->SerwerTablicaUrzadzen.size()) {
            const TDev &u = DB->SerwerTablicaUrzadzen.at(IndeksElementu);
            IdUrzadzenia = u.IdDevice;
            Master = u.IsMaster == 1;
            // The address fields are still filled below when hidden, but EdytujUrzadzenie leaves
            // them out of the request.
            for (QWidget *w : std::as_const(WierszeAdresow))
                w->setVisible(Master);
            CheckBox1->setChecked(u.Aktywnosc == 1);
            const QString serwer = DB->SerwerNastawy.Nazwa;
            setWindowTitle(serwer + QStringLiteral(" - ") + QStringLiteral("Urządzenie") + QStringLiteral(" - ")
                           + QStringLiteral("Edytuj"));
            Label2->setText(serwer + QStringLiteral(" / ") + QStringLiteral("Edycja urządzenia"));
            LabelTyp->setText(u.Typ);
            LabelNumerSeryjny->setText(u.NumerSeryjny);
            LabelAdresMAC->setText(u.AdresMAC);
            EditAdresIP->setText(u.AdresIP);
            EditPort->setText(QString::number(u.Port));
            Edit1->setText(u.AlternatywnyAdresIP);
            Edit2->setText(QString::number(u.AlternatywnyPort));
            // Has to follow both alternative fields. In a new window, setting Edit1 while Edit2 is
            // still empty makes Edit1Change put the combo box back to 0, which would wipe a mode
            // set earlier.
            ComboBox1->setCurrentIndex(ZwrocIndexTrybuPracy(u.TrybPracyWyboruAdresuIP));
            // Called directly because setText with unchanged text sends no signal. A port of 0 is
            // written as "0" and counts as filled, so here the address decides: a stored
            // "alternative" without an alternative address falls back to index 0.
            Edit1Change();
            EditNazwa->setText(u.NazwaWyswietlana);
            EditInterwal->setText(QString::number(u.Interwal));
            EditOpis->setText(u.Opis);
            Button1->setText(QStringLiteral("Zapisz"));
        } else {
            // No such device: nothing could be saved.
            Button1->setEnabled(false);
        }
        // The heading stays on one line: the dialog widens to it at once.
        if (layout() && width() < layout()->totalMinimumSize().width()) {
            // Applies the new minimum size now instead of at the next layout pass, so that the
            // centring works with the final width. At a width of 460 and a minimum of 520, the
            // window first grows to 520 and is then centred again.
            layout()->activate();
            WycentrujNad(this, FormaZKtorejPokazalem.Okno());
        }
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Bład w pokazywaniu okna edycji urządzenia!"));
    }
}

void TFormSerwerEdytujUrzadzenie::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous show comes from the window system, for example when a minimised window is
    // restored. The result is kept then, as the dialog was not opened anew.
    if (!event->spontaneous())
        WynikOperacji = 0;
}

void TFormSerwerEdytujUrzadzenie::closeEvent(QCloseEvent *event)
{
    // "Anuluj" and the Close callback both call close(), so they pass here as well. The destructor
    // calls Oddaj again, so it has to bear a second call.
    FormaZKtorejPokazalem.Oddaj();
    event->accept();
}

void TFormSerwerEdytujUrzadzenie::Edit1Change()
{
    // The choice of mode makes sense only with both an alternative address and an alternative
    // port. Emptying either one resets the mode to automatic, and typing it again does not bring
    // the earlier choice back.
    const bool oba = !Edit1->text().isEmpty() && !Edit2->text().isEmpty();
    LabelTrybWyboru->setEnabled(oba);
    ComboBox1->setEnabled(oba);
    if (!oba)
        ComboBox1->setCurrentIndex(0);
}

void TFormSerwerEdytujUrzadzenie::Button1Click()
{
    EdytujUrzadzenie();
}

void TFormSerwerEdytujUrzadzenie::Button2Click()
{
    close();
}

void TFormSerwerEdytujUrzadzenie::EdytujUrzadzenie()
{
    // Zeroed so that the result of an earlier attempt is not taken for the result of this one.
    WynikOperacji = 0;
    if (!IdUrzadzenia)
        return;
    try {
        TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
        // Goes to the catch below, so a missing queue is logged like other failures of the
        // preparation, before the wait window opens.
        if (!kolejka)
            throw std::runtime_error("no session");
        // Enter in a number field comes before its exit handler: clamp them all.
        SprawdzZakresLiczby(30, 999, EditInterwal);
        if (Master) {
            SprawdzZakresLiczby(0, 65535, EditPort);
            SprawdzZakresLiczby(0, 65535, Edit2);
        }
        const int aktywnosc = CheckBox1->isChecked() ? 1 : 0;
        Json::Object zmiany;
        zmiany.emplace("activity", aktywnosc);
        // For a device that is not Master the address keys are left out altogether, not sent
        // empty.
        if (Master) {
            zmiany.emplace("ip", Json::toJsonString(EditAdresIP->text()));
            zmiany.emplace("ip_alternative", Json::toJsonString(Edit1->text()));
            zmiany.emplace("port", EditPort->text().toInt());
            zmiany.emplace("port_alternative", Edit2->text().toInt());
            // While the combo box is disabled its index is 0, so "auto" is sent.
            zmiany.emplace("select_connect", Json::toJsonString(ZwrocTrybPracy(ComboBox1->currentIndex())));
        }
        zmiany.emplace("display_name_device", Json::toJsonString(EditNazwa->text()));
        zmiany.emplace("timer", EditInterwal->text().toInt());
        zmiany.emplace("description", Json::toJsonString(EditOpis->text()));
        Json::Object tresc;
        // The id stands beside the changes, not among them: device 7 gives "id_key" 7 and an
        // "edit_values" object with "activity", "timer" and the others.
        tresc.emplace("id_key", *IdUrzadzenia);
        tresc.emplace("edit_values", std::move(zmiany));
        // Opened only after the values are built, so an exception while building them leaves no
        // wait window behind.
        if (FormSerwerOknoCzekania)
            FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
        AktualneZadanie = TKodZadania::EdycjaUrzadzenia;
        // Queuing does not close the dialog. It stays open with the typed values until the user
        // closes it or the Close callback is called.
        kolejka->DodajDoKolejki(QStringLiteral("Edycja urządzenia"), TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                                QStringLiteral("edit_source"),
                                kolejka->WygenerujZapytanie(TKodZapytania::EdytujUrzadzenie, Json::Value(std::move(tresc))));
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało się przygotować rozkazu - Edycja urządzenia"));
    }
}
