/*
 * Adds a device to the server in one of two ways and sends both as an "add_source" request. In
 * address mode the user probes an address: PrzeanalizujDane stores the answer,
 * WyswietlOdebranieInformacje shows it, and the stored address is what gets added. In waiting-room
 * mode Timer1 and PobierzListeUrzadzen poll the server for devices that can be chosen from a list.
 * SelectedItem, Wyswietlany and WyswietlanyMAC tie the list to the details beside it. Other code
 * drives the dialog through hooks that the constructor registers and the destructor withdraws.
 */
#include "app/devices/SerwerNoweUrzadzenie.h"

#include "OknoDialogowe.h"
#include "KodyZapytan.h"
#include "app/devices/SerwerListaUrzadzen.h"
#include "Centrowanie.h"
#include "KursorOczekiwania.h"
#include "StrzalkiUpDown.h"
#include "Communication.h"
#include "ListViewEx.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "NumberEdits.h"
#include "PolaFormularza.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"
#include "SerwerFunkcjeParser.h"
#include "SerwerOknoCzekania.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpressionValidator>
#include <QStackedWidget>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <exception>

TFormSerwerNoweUrzadzenie *FormSerwerNoweUrzadzenie = nullptr;

namespace {

const QString kBlad = QStringLiteral("Błąd!");
// Request codes: "add_source" and "get_device_info" pass their bodies through;
// "get_waiting_sources" sends an empty object.
constexpr int DomyslnyInterwal = 60;

QLineEdit *poleHasla(QWidget *rodzic, const char *nazwa, const QString &Podpowiedz)
{
    QLineEdit *e = PolaFormularza::Pole(rodzic, nazwa, 25, Podpowiedz);
    e->setEchoMode(QLineEdit::Password);
    e->setStyleSheet(QStringLiteral("lineedit-password-character: 42;")); // "*"
    return e;
}

int liczba(const QLineEdit *Edit)
{
    // Text that is empty or not a number gives 0, so no error has to be handled by the callers. An
    // alternative port that is still empty when the request is built is therefore sent as 0.
    return Edit->text().toInt();
}

void blad(const QString &Tekst)
{
    TServerFunctions::Komunikat(kBlad, Tekst, MB_OK | MB_ICONWARNING | MB_TOPMOST);
}

} // namespace

using namespace PolaFormularza;

TFormSerwerNoweUrzadzenie::TFormSerwerNoweUrzadzenie()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                           | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("FormSerwerNoweUrzadzenie"));
    // The window does not count when Qt decides whether the last window was closed, so leaving it
    // open does not keep the program running.
    setAttribute(Qt::WA_QuitOnClose, false);
    FormSerwerNoweUrzadzenie = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(12, 10, 12, 10);
    uklad->setSpacing(8);

    Label2 = Naglowek(this, true);
    uklad->addWidget(Label2);

    auto *tryby = new QHBoxLayout;
    RzRadioButton2 = new QRadioButton(QStringLiteral("Znam numer seryjny urządzenia"), this);
    RzRadioButton2->setObjectName(QStringLiteral("RzRadioButton2"));
    RzRadioButton2->setChecked(true);
    RzRadioButton1 = new QRadioButton(QStringLiteral("Znam Adres IP urządzenia"), this);
    RzRadioButton1->setObjectName(QStringLiteral("RzRadioButton1"));
    tryby->addWidget(RzRadioButton2);
    tryby->addWidget(RzRadioButton1);
    tryby->addStretch(1);
    uklad->addLayout(tryby);

    // Address mode.
    PanelAdresIPPort = new QWidget(this);
    PanelAdresIPPort->setObjectName(QStringLiteral("PanelAdresIPPort"));
    auto *siatka = new QGridLayout(PanelAdresIPPort);
    siatka->setContentsMargins(0, 0, 0, 0);
    siatka->setColumnStretch(1, 1);
    EditAdresIP = Pole(PanelAdresIPPort, "EditAdresIP", 50, QStringLiteral("Adres IP/URL:"));
    EditPort = PoleLiczby(PanelAdresIPPort, "EditPort", 5, QStringLiteral("Port:"));
    UpDown1 = new TUpDown(PanelAdresIPPort);
    UpDown1->setObjectName(QStringLiteral("UpDown1"));
    ButtonSprawdzPolaczenie = new QPushButton(QStringLiteral("Znajdź urządzenie"), PanelAdresIPPort);
    ButtonSprawdzPolaczenie->setObjectName(QStringLiteral("ButtonSprawdzPolaczenie"));
    // EditAdresIPChange enables the button once both the address and the port contain text.
    ButtonSprawdzPolaczenie->setEnabled(false);
    StaticTyp = Napis(PanelAdresIPPort, QString(), "StaticTyp");
    EditNazwaUrzadzenia = Pole(PanelAdresIPPort, "EditNazwaUrzadzenia", 150, QStringLiteral("Nazwa urządzenia:"));
    StaticNumerSeryjny = Napis(PanelAdresIPPort, QString(), "StaticNumerSeryjny");
    StaticAdresMAC = Napis(PanelAdresIPPort, QString(), "StaticAdresMAC");
    Edit1 = Pole(PanelAdresIPPort, "Edit1", 50, QStringLiteral("Alternatywny Adres IP/URL:"));
    Edit2 = PoleLiczby(PanelAdresIPPort, "Edit2", 5, QStringLiteral("Alternatywny Port:"));
    Edit2->setText(QStringLiteral("80"));
    UpDown2 = new TUpDown(PanelAdresIPPort);
    UpDown2->setObjectName(QStringLiteral("UpDown2"));
    UpDown2->setEnabled(false);
    ComboBox1 = new QComboBox(PanelAdresIPPort);
    ComboBox1->setObjectName(QStringLiteral("ComboBox1"));
    // The order is tied to ZwrocTrybPracy, which translates positions 0, 1 and 2 into "auto",
    // "main" and "alternative". Reordering the texts alone would send the wrong mode.
    ComboBox1->addItems({QStringLiteral("Automatyczny"), QStringLiteral("Tylko Główny"),
                         QStringLiteral("Tylko Alternatywny")});
    EditInterwal = PoleLiczby(PanelAdresIPPort, "EditInterwal", 5, QStringLiteral("Interwał odświeżania [s]*:"));
    UpDownInterwal = new TUpDown(PanelAdresIPPort);
    UpDownInterwal->setObjectName(QStringLiteral("UpDownInterwal"));
    EditOpis = Pole(PanelAdresIPPort, "EditOpis", 150, QStringLiteral("Opis urządzenia:"));
    EditHasloAdministratora =
        poleHasla(PanelAdresIPPort, "EditHasloAdministratora", QStringLiteral("Hasło administratora urządzenia:"));
    LabelInfo = Napis(PanelAdresIPPort,
                      QStringLiteral("Jeśli powyższe dane zgadzają się z poszukiwanym urządzeniem to możesz je dodać "
                                     "do systemu! W przeciwnym wypadku proszę spróbować ponownie!"),
                      "LabelInfo");
    LabelInfo->setWordWrap(true);

    // Collects the labels and controls that make sense after a successful probe. They become part
    // of Szczegoly, which PokazUkryjKontrolki shows and hides as one group.
    QList<QWidget *> szczegolyAdresu;
    int wiersz = 0;
    // Puts one label and control into the next grid row. Szczegol adds both to the group hidden
    // until a probe succeeds, Podpis hands the label back to the caller, and an empty Etykieta
    // creates no label, so the search button stands alone in column 1. The address, port and
    // search rows pass false and stay visible.
    auto dodaj = [&](const QString &Etykieta, QWidget *Kontrolka, bool Szczegol, QLabel **Podpis = nullptr,
                     bool Czerwony = false) {
        QLabel *l = Etykieta.isEmpty() ? nullptr : Napis(PanelAdresIPPort, Etykieta);
        if (l) {
            if (Czerwony)
                l->setStyleSheet(QStringLiteral("color: #c00000;"));
            siatka->addWidget(l, wiersz, 0);
            if (Szczegol)
                szczegolyAdresu << l;
        }
        if (Podpis)
            *Podpis = l;
        siatka->addWidget(Kontrolka, wiersz, 1);
        if (Szczegol)
            szczegolyAdresu << Kontrolka;
        ++wiersz;
    };
    dodaj(QStringLiteral("Adres IP/URL:"), EditAdresIP, false);
    dodaj(QStringLiteral("Port:"), ZeStrzalkami(PanelAdresIPPort, EditPort, UpDown1), false);
    dodaj(QString(), ButtonSprawdzPolaczenie, false);
    dodaj(QStringLiteral("Typ:"), StaticTyp, true);
    dodaj(QStringLiteral("Nazwa urządzenia:"), EditNazwaUrzadzenia, true);
    dodaj(QStringLiteral("Numer seryjny:"), StaticNumerSeryjny, true);
    dodaj(QStringLiteral("Adres MAC:"), StaticAdresMAC, true);
    dodaj(QStringLiteral("Alternatywny Adres IP/URL:"), Edit1, true);
    dodaj(QStringLiteral("Alternatywny Port:"), ZeStrzalkami(PanelAdresIPPort, Edit2, UpDown2), true);
    dodaj(QStringLiteral("Tryb wyboru Adresu IP/URL:"), ComboBox1, true, &LabelTrybWyboru);
    LabelTrybWyboru->setObjectName(QStringLiteral("LabelTrybWyboru"));
    dodaj(QStringLiteral("Interwał odświeżania [s]*:"), ZeStrzalkami(PanelAdresIPPort, EditInterwal, UpDownInterwal),
          true);
    dodaj(QStringLiteral("Opis urządzenia:"), EditOpis, true);
    dodaj(QStringLiteral("Hasło administratora urządzenia:"), EditHasloAdministratora, true, nullptr, true);
    // The thirteen rows above took numbers 0 to 12, so the hint spans both columns of row 13. The
    // increment leaves 14 in wiersz, and that empty row takes up the spare height.
    siatka->addWidget(LabelInfo, wiersz++, 0, 1, 2);
    szczegolyAdresu << LabelInfo;
    siatka->setRowStretch(wiersz, 1);
    // The address-selection mode means something only with an alternative address and port.
    // Edit1Change enables the label and the box when both are filled in.
    LabelTrybWyboru->setEnabled(false);
    ComboBox1->setEnabled(false);
    uklad->addWidget(PanelAdresIPPort, 1);

    // Waiting-room mode.
    PanelAdresMACNrSeryjny = new QWidget(this);
    PanelAdresMACNrSeryjny->setObjectName(QStringLiteral("PanelAdresMACNrSeryjny"));
    auto *poziomo = new QHBoxLayout(PanelAdresMACNrSeryjny);
    poziomo->setContentsMargins(0, 0, 0, 0);
    auto *lewa = new QVBoxLayout;
    lewa->addWidget(Napis(PanelAdresMACNrSeryjny, QStringLiteral("Wybierz urządzenie")));
    PanelListy = new QStackedWidget(PanelAdresMACNrSeryjny);
    PanelListy->setObjectName(QStringLiteral("PanelListy"));
    LabelBrak = Napis(PanelListy, QStringLiteral("Nie znalazłem dostępnych urządzeń ;("), "LabelBrak");
    LabelBrak->setAlignment(Qt::AlignCenter);
    ListViewEx1 = new TListViewEx(PanelListy);
    ListViewEx1->setObjectName(QStringLiteral("ListViewEx1"));
    ListViewEx1->SetMultiSelect(false);
    // The design widths, widened where this font needs more room for the caption.
    const auto szerokosc = [this](int Projekt, const QString &Podpis) {
        return std::max(Projekt, ListViewEx1->fontMetrics().horizontalAdvance(Podpis) + 24);
    };
    ListViewEx1->AddColumn(QStringLiteral("Typ"), szerokosc(40, QStringLiteral("Typ")));
    ListViewEx1->AddColumn(QStringLiteral("Nazwa"), TListViewEx::AutoWidth);
    ListViewEx1->AddColumn(QStringLiteral("Numer seryjny"), szerokosc(85, QStringLiteral("Numer seryjny")));
    ListViewEx1->AddColumn(QStringLiteral("Id"));
    // The record id of a row here is the position of its entry in
    // DB->SerwerPoczekalnia.Urzadzenie, not an id given by the server. WpisWiersza turns it back
    // into that position, whatever the sort order is.
    ListViewEx1->SetIdColumn(KolumnaId);
    ListViewEx1->OnColumnClick = [this](int Column) { ListViewEx1ColumnClick(Column); };
    ListViewEx1->viewport()->installEventFilter(this);
    PanelListy->addWidget(LabelBrak);
    PanelListy->addWidget(ListViewEx1);
    lewa->addWidget(PanelListy, 1);
    poziomo->addLayout(lewa, 3);

    GroupBoxWybrane = new QGroupBox(QStringLiteral("Wybrane urządzenie"), PanelAdresMACNrSeryjny);
    GroupBoxWybrane->setObjectName(QStringLiteral("GroupBoxWybrane"));
    auto *prawa = new QGridLayout(GroupBoxWybrane);
    StaticText15 = Napis(GroupBoxWybrane, QString(), "StaticText15");
    Edit5 = Pole(GroupBoxWybrane, "Edit5", 150, QStringLiteral("Nazwa urządzenia:"));
    StaticText14 = Napis(GroupBoxWybrane, QString(), "StaticText14");
    StaticText16 = Napis(GroupBoxWybrane, QString(), "StaticText16");
    Edit3 = Pole(GroupBoxWybrane, "Edit3", 150, QStringLiteral("Opis urządzenia:"));
    Edit4 = poleHasla(GroupBoxWybrane, "Edit4", QStringLiteral("Hasło administratora:"));
    int w2 = 0;
    for (const auto &[Etykieta, Kontrolka] : std::initializer_list<std::pair<QString, QWidget *>>{
             {QStringLiteral("Typ:"), StaticText15},
             {QStringLiteral("Nazwa urządzenia:"), Edit5},
             {QStringLiteral("Adres MAC:"), StaticText14},
             {QStringLiteral("Numer seryjny:"), StaticText16},
             {QStringLiteral("Opis urządzenia:"), Edit3},
             {QStringLiteral("Hasło administratora:"), Edit4}}) {
        QLabel *l = Napis(GroupBoxWybrane, Etykieta);
        // The password is the one field of this group without which DodajUrzadzenieDoBazy refuses
        // to send, hence the different colour.
        if (Kontrolka == Edit4)
            l->setStyleSheet(QStringLiteral("color: #c00000;"));
        prawa->addWidget(l, w2, 0);
        prawa->addWidget(Kontrolka, w2, 1);
        ++w2;
    }
    prawa->setRowStretch(w2, 1);
    prawa->setColumnStretch(1, 1);
    poziomo->addWidget(GroupBoxWybrane, 2);
    uklad->addWidget(PanelAdresMACNrSeryjny, 1);

    uklad->addLayout(PrzyciskiDialogu(this, QStringLiteral("Dodaj"), &Button1, &Button2));
    Button1->setEnabled(false);

    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    // One second between polls. Timer1Timer stops the timer at each tick, so it works as a single
    // shot and must be started again for the next round.
    Timer1->setInterval(1000);

    resize(640, 520);
    PanelAdresIPPort->setVisible(false);

    // Details shown only after a probe answer or a chosen row.
    szczegolyAdresu << GroupBoxWybrane;
    // The group box of the waiting-room mode is in the same list, so one call of
    // PokazUkryjKontrolki serves both modes. The panel of the mode not in use is hidden as a whole
    // and keeps its own controls out of sight.
    Szczegoly = szczegolyAdresu;

    connect(RzRadioButton1, &QRadioButton::clicked, this, &TFormSerwerNoweUrzadzenie::RzRadioButton1Click);
    connect(RzRadioButton2, &QRadioButton::clicked, this, &TFormSerwerNoweUrzadzenie::RzRadioButton2Click);
    connect(ButtonSprawdzPolaczenie, &QPushButton::clicked, this,
            &TFormSerwerNoweUrzadzenie::ButtonSprawdzPolaczenieClick);
    connect(EditAdresIP, &QLineEdit::textChanged, this, &TFormSerwerNoweUrzadzenie::EditAdresIPChange);
    connect(EditPort, &QLineEdit::textChanged, this, &TFormSerwerNoweUrzadzenie::EditAdresIPChange);
    // Enter in a field does not pass through the button, so its enabled state has to be tested
    // here. Otherwise a probe could start with an empty address.
    const auto znajdz = [this] {
        if (ButtonSprawdzPolaczenie->isEnabled())
            ButtonSprawdzPolaczenieClick();
    };
    connect(EditAdresIP, &QLineEdit::returnPressed, this, znajdz);
    connect(EditPort, &QLineEdit::returnPressed, this, znajdz);
    connect(Edit1, &QLineEdit::textChanged, this, &TFormSerwerNoweUrzadzenie::Edit1Change);
    connect(Edit2, &QLineEdit::textChanged, this, &TFormSerwerNoweUrzadzenie::Edit1Change);
    // The ranges are checked when the field is left, not at each keystroke. A minimum of 30 would
    // otherwise get in the way of typing 45, which begins with 4. Button1Click and
    // PobierzOpisUrzadzenia repeat the checks they depend on, because Enter acts before this
    // signal.
    connect(EditPort, &QLineEdit::editingFinished, this, [this] { SprawdzZakresLiczby(0, 65535, EditPort); });
    connect(Edit2, &QLineEdit::editingFinished, this, [this] { SprawdzZakresLiczby(0, 65535, Edit2); });
    connect(EditInterwal, &QLineEdit::editingFinished, this, [this] { SprawdzZakresLiczby(30, 999, EditInterwal); });
    connect(UpDown1, &TUpDown::Click, this,
            [this](TPrzyciskStrzalki b) { ZmienLiczbeStrzalka(b, EditPort, 0, 65535); });
    connect(UpDownInterwal, &TUpDown::Click, this,
            [this](TPrzyciskStrzalki b) { ZmienLiczbeStrzalka(b, EditInterwal, 30, 999); });
    connect(EditHasloAdministratora, &QLineEdit::textChanged, this,
            &TFormSerwerNoweUrzadzenie::EditHasloAdministratoraChange);
    connect(Edit4, &QLineEdit::textChanged, this, &TFormSerwerNoweUrzadzenie::Edit4Change);
    // The same test as for the search: Enter must not add a device while the button is disabled,
    // for example with no password typed.
    const auto dodajUrzadzenie = [this] {
        if (Button1->isEnabled())
            Button1Click();
    };
    for (QLineEdit *e : {EditHasloAdministratora, EditInterwal, EditOpis, Edit3, Edit4})
        connect(e, &QLineEdit::returnPressed, this, dodajUrzadzenie);
    connect(Button1, &QPushButton::clicked, this, &TFormSerwerNoweUrzadzenie::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormSerwerNoweUrzadzenie::Button2Click);
    connect(Timer1, &QTimer::timeout, this, &TFormSerwerNoweUrzadzenie::Timer1Timer);

    // This hook and the ones below capture this. They stay registered while the window is closed,
    // because closing merely hides it; only the destructor takes them back.
    InterfejsParsera.PrzeanalizujDaneNowegoUrzadzenia = [this](const Json::Value &Dane) { PrzeanalizujDane(Dane); };
    // Gives the code that finishes requests access to the result, the mode and the display methods
    // without the class itself. WlaczTimer1 is the way to continue polling from outside, since a
    // tick does not restart the timer by itself.
    CeleZakonczenia.FormSerwerNoweUrzadzenie = TCelSerwerNoweUrzadzenie{
        .WynikOperacji = [this] { return WynikOperacji; },
        .UstawWynikOperacji = [this](int Wynik) { WynikOperacji = Wynik; },
        .Close = [this] { close(); },
        .Showing = [this] { return isVisible(); },
        .WyswietlOdebranieInformacje = [this] { WyswietlOdebranieInformacje(); },
        .RzRadioButton2Checked = [this] { return RzRadioButton2->isChecked(); },
        .WlaczTimer1 = [this] { Timer1->start(); },
        .WyswietlDostepneUrzadzeniaNaLiscie = [this] { WyswietlDostepneUrzadzeniaNaLiscie(); },
        .PrzeniesNaWierzch =
            [this](bool NaWierzchu) {
                if (NaWierzchu && isVisible()) {
                    raise();
                    activateWindow();
                }
            },
    };
    OknaUrzadzen.NoweUrzadzenie = [this](QWidget *Opener, const QString &Tryb, int Indeks) {
        PokazOkno(Opener, Tryb, Indeks);
    };
}

TFormSerwerNoweUrzadzenie::~TFormSerwerNoweUrzadzenie()
{
    // Hooks and pointer are withdrawn only if this dialog still owns them. If a later instance had
    // replaced them, clearing them here would disconnect that one. The opener is handed back in
    // either case.
    if (FormSerwerNoweUrzadzenie == this) {
        FormSerwerNoweUrzadzenie = nullptr;
        CeleZakonczenia.FormSerwerNoweUrzadzenie.reset();
        InterfejsParsera.PrzeanalizujDaneNowegoUrzadzenia = {};
        OknaUrzadzen.NoweUrzadzenie = {};
    }
    FormaZKtorejPokazalem.Oddaj();
}

void TFormSerwerNoweUrzadzenie::PokazOkno(QWidget *OknoZKtoregoPokazuje, const QString &, int)
{
    KursorOczekiwania kursor;
    try {
        FormaZKtorejPokazalem.Przejmij(this, OknoZKtoregoPokazuje);
        // Reset before the window is shown, so that a waiting-room answer does not bring back the
        // selection of the previous opening.
        SelectedItem = -1;
        OknoDialogowe::PokazNaWierzchu(this);
        // Has to follow the showing: FormShow runs from showEvent and may reveal the details of an
        // earlier probe. Hiding them afterwards makes each opening start without details and with
        // the add button disabled.
        PokazUkryjKontrolki(false);
        ListViewEx1->clearSelection();
        const QString serwer = DB ? DB->SerwerNastawy.Nazwa : QString();
        setWindowTitle(serwer + QStringLiteral(" - ") + QStringLiteral("Urządzenie") + QStringLiteral(" - ")
                       + QStringLiteral("Dodaj nowe"));
        Label2->setText(serwer + QStringLiteral(" / ") + QStringLiteral("Nowe urządzenie"));
        // Clearing also runs the change handlers of these fields: the search button is disabled
        // and the address-selection mode returns to its first entry. The chosen radio button is
        // not touched, so the dialog opens in the mode used last.
        for (QLineEdit *e : {EditAdresIP, EditPort, EditOpis, EditNazwaUrzadzenia, Edit1, Edit2, EditInterwal,
                             EditHasloAdministratora})
            e->clear();
        Button1->setText(QStringLiteral("Dodaj"));
        Button1->setEnabled(false);
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Bład w pokazywaniu okna nowego urządzenia!"));
    }
}

void TFormSerwerNoweUrzadzenie::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, for instance when a minimised window is
    // restored. Running FormShow then would reset the result and the displayed device in the
    // middle of the user's work.
    if (!event->spontaneous())
        FormShow();
}

void TFormSerwerNoweUrzadzenie::FormShow()
{
    // Row -1 and an empty MAC match no entry, so the next call of WyswietlInformacjeUradzenia
    // fills the fields instead of taking them as already shown.
    Wyswietlany = -1;
    WyswietlanyMAC.clear();
    WynikOperacji = 0;
    const bool poczekalnia = RzRadioButton2->isChecked();
    PanelAdresMACNrSeryjny->setVisible(poczekalnia);
    PanelAdresIPPort->setVisible(!poczekalnia);
    PokazUkryjKontrolki(OdebralemInformacje);
    // Asks at once instead of waiting for the first tick. If the queue is busy, the method starts
    // Timer1 itself when the waiting-room mode is active.
    PobierzListeUrzadzen();
}

void TFormSerwerNoweUrzadzenie::closeEvent(QCloseEvent *event)
{
    // The passwords do not stay in the closed window.
    EditHasloAdministratora->clear();
    Edit4->clear();
    // Without this a tick could still send a waiting-room request for a window that is no longer
    // visible.
    Timer1->stop();
    FormaZKtorejPokazalem.Oddaj();
    event->accept();
}

void TFormSerwerNoweUrzadzenie::keyPressEvent(QKeyEvent *event)
{
    // Keys come to the form itself only while none of its controls has the focus.
    QWidget *fokus = focusWidget();
    if (event->key() == Qt::Key_Escape && (!fokus || fokus == this)) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}

bool TFormSerwerNoweUrzadzenie::eventFilter(QObject *watched, QEvent *event)
{
    // Handled after the list has taken the click into its selection.
    if (watched == ListViewEx1->viewport() && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton)
        QMetaObject::invokeMethod(this, &TFormSerwerNoweUrzadzenie::ListViewEx1Click, Qt::QueuedConnection);
    // The event is passed on, so the list still handles the click itself. The queued call above
    // reads the selection after that has happened.
    return QWidget::eventFilter(watched, event);
}

void TFormSerwerNoweUrzadzenie::PokazUkryjKontrolki(bool Stan)
{
    // Hiding also disables the add button, but showing does not enable it, because that depends on
    // the password and the selection. Callers that reveal the details must therefore set Button1
    // after this call, not before it.
    for (QWidget *w : std::as_const(Szczegoly))
        w->setVisible(Stan);
    if (!Stan)
        Button1->setEnabled(false);
}

void TFormSerwerNoweUrzadzenie::RzRadioButton1Click()
{
    if (!RzRadioButton1->isChecked())
        return;
    PanelAdresIPPort->setVisible(true);
    PanelAdresMACNrSeryjny->setVisible(false);
    Button1->setEnabled(!EditHasloAdministratora->text().isEmpty());
    // The waiting-room list is out of sight in this mode, so polling stops. RzRadioButton2Click
    // starts it again.
    Timer1->stop();
}

void TFormSerwerNoweUrzadzenie::RzRadioButton2Click()
{
    if (!RzRadioButton2->isChecked())
        return;
    // The radio button is already checked here, so a busy queue makes this call start the timer
    // for another attempt. The list below is drawn from the data already in DB and does not wait
    // for the answer.
    PobierzListeUrzadzen();
    PanelAdresMACNrSeryjny->setVisible(true);
    PanelAdresIPPort->setVisible(false);
    PokazUkryjKontrolki(false);
    WyswietlDostepneUrzadzeniaNaLiscie();
    Timer1->start();
    // Ends with the button disabled in both cases. If a password was present, clearing it runs
    // Edit4Change, which disables the button; if the field was already empty, no signal comes, but
    // this line has just set the button to disabled.
    Button1->setEnabled(!Edit4->text().isEmpty() && WierszZaznaczony());
    Edit4->clear();
}

void TFormSerwerNoweUrzadzenie::EditAdresIPChange()
{
    ButtonSprawdzPolaczenie->setEnabled(!EditAdresIP->text().isEmpty() && !EditPort->text().isEmpty());
}

void TFormSerwerNoweUrzadzenie::Edit1Change()
{
    // Both parts are needed for an alternative connection. With an address but no port the box is
    // disabled and returns to entry 0, so the request carries "auto" and cannot ask for an
    // alternative that is incomplete.
    const bool oba = !Edit1->text().isEmpty() && !Edit2->text().isEmpty();
    LabelTrybWyboru->setEnabled(oba);
    ComboBox1->setEnabled(oba);
    if (!oba)
        ComboBox1->setCurrentIndex(0);
}

void TFormSerwerNoweUrzadzenie::EditHasloAdministratoraChange()
{
    Button1->setEnabled(!EditHasloAdministratora->text().isEmpty());
}

bool TFormSerwerNoweUrzadzenie::WierszZaznaczony() const
{
    // The list must also be the page in front. While LabelBrak covers it, a selection the user
    // cannot see does not count.
    return ListViewEx1->SelectedCount() == 1 && PanelListy->currentWidget() == ListViewEx1;
}

void TFormSerwerNoweUrzadzenie::Edit4Change()
{
    Button1->setEnabled(!Edit4->text().isEmpty() && WierszZaznaczony());
}

void TFormSerwerNoweUrzadzenie::ButtonSprawdzPolaczenieClick()
{
    PobierzOpisUrzadzenia();
}

void TFormSerwerNoweUrzadzenie::PobierzOpisUrzadzenia()
{
    // The password and the alternative address belong to the device probed before, so they must
    // not carry over to the next one. Clearing the password also disables the add button through
    // its change handler.
    EditHasloAdministratora->clear();
    Edit1->clear();
    Edit2->clear();
    ComboBox1->setCurrentIndex(0);
    SourceExists = false;
    // Set again by PrzeanalizujDane alone, after a complete answer. If it is still false when the
    // result is to be shown, WyswietlOdebranieInformacje knows that this probe brought nothing.
    OdpowiedzSondy = false;
    try {
        TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
        if (!kolejka)
            throw std::runtime_error("no session");
        // Enter in the port field comes before its exit handler.
        SprawdzZakresLiczby(0, 65535, EditPort);
        Json::Object tresc;
        tresc.emplace("ip", Json::toJsonString(EditAdresIP->text()));
        tresc.emplace("port", liczba(EditPort));
        tresc.emplace("callback_without_auth", true);
        tresc.emplace("sendProgress", false);
        tresc.emplace("timeout", 10000);
        if (FormSerwerOknoCzekania)
            FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
        // Set before the request enters the queue, so that the task code is already right when the
        // answer is processed. It also keeps PobierzListeUrzadzen from sending a poll while the
        // probe is running.
        AktualneZadanie = TKodZadania::OpisUrzadzenia;
        kolejka->DodajDoKolejki(QStringLiteral("Sprawdzam urządzenie..."),
                                TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("get_device_info"),
                                kolejka->WygenerujZapytanie(TKodZapytania::PobierzOpisUrzadzenia, Json::Value(std::move(tresc))));
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało się przygotować rozkazu - Pobierz opis urządzenia"));
    }
}

void TFormSerwerNoweUrzadzenie::PrzeanalizujDane(const Json::Value &Dane)
{
    try {
        // Read whole before anything is kept: a bad answer leaves the last probe's data.
        const Json::RelaxedNulls nulls;
        const QString typ = Json::toText(Json::member(Dane, "type"));
        const int hardware = Json::readInt(Dane, "hardware");
        const QString firmware = Json::toText(Json::member(Dane, "software"));
        const QString sn = Json::readText(Dane, "sn");
        const QString nazwa = Json::readText(Dane, "display_name");
        const QString mac = Json::readText(Dane, "mac_address");
        // From here on there is just assignment of values that were read successfully, so the
        // stored fields describe one device and not a mixture of two answers.
        Typ = typ;
        Hardware = hardware;
        Firmware = firmware;
        NumerSeryjny = sn;
        NazwaWyswietlana = nazwa;
        AdresMAC = mac;
        // The probed address and port are kept as copies, and DodajUrzadzenieDoBazy sends these
        // copies. Changing the fields after the probe therefore has no effect on what is added
        // until another probe succeeds.
        AdresIP = EditAdresIP->text();
        Port = liczba(EditPort);
        Interwal = DomyslnyInterwal;
        OdebralemInformacje = true;
        OdpowiedzSondy = true;
        // The presence of the member decides, not its value: even {"source_exists":false} counts
        // as an existing device.
        SourceExists = Json::findMember(Dane, "source_exists") != nullptr;
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało się przeanalizować danych - Nowe urządzenie"));
    }
}

void TFormSerwerNoweUrzadzenie::WyswietlOdebranieInformacje()
{
    try {
        // A probe without an answer was reported by the analyser; the details stay.
        if (!OdpowiedzSondy)
            return;
        if (SourceExists) {
            // What the details show belongs to an earlier probe, not to this address.
            PokazUkryjKontrolki(false);
            raise();
            TServerFunctions::Komunikat(
                QStringLiteral("Informacja!"),
                QStringLiteral("To urządzenie istnieje już w systemie! Proszę wybrać inne urządzenie."),
                MB_OK | MB_ICONINFORMATION | MB_TOPMOST);
            return;
        }
        PokazUkryjKontrolki(true);
        // Has to come after the details are shown. The probe cleared the password, so the button
        // is enabled at this point only if something was typed while the answer was on its way.
        Button1->setEnabled(!EditHasloAdministratora->text().isEmpty());
        StaticTyp->setText(Typ);
        // A name that is already there is left alone; the one reported by the device fills an
        // empty field only.
        if (EditNazwaUrzadzenia->text().isEmpty())
            EditNazwaUrzadzenia->setText(NazwaWyswietlana);
        StaticNumerSeryjny->setText(NumerSeryjny);
        StaticAdresMAC->setText(AdresMAC);
        EditInterwal->setText(QString::number(Interwal));
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało się wyświetlić odebranych informacji"));
    }
}

QString TFormSerwerNoweUrzadzenie::ZwrocTrybPracy(int Index) const
{
    // Index -1, which a combo box reports when nothing is chosen, falls into the default branch
    // and gives "auto", like index 0.
    switch (Index) {
    case 1: return QStringLiteral("main");
    case 2: return QStringLiteral("alternative");
    default: return QStringLiteral("auto");
    }
}

void TFormSerwerNoweUrzadzenie::Button1Click()
{
    // Enter in a field can lead here before its editingFinished signal, so the interval and the
    // alternative port are checked again before they are read.
    SprawdzZakresLiczby(30, 999, EditInterwal);
    SprawdzZakresLiczby(0, 65535, Edit2);
    // Polling pauses while the device is being added, so that no tick fires in the meantime.
    Timer1->stop();
    DodajUrzadzenieDoBazy();
}

void TFormSerwerNoweUrzadzenie::Button2Click()
{
    close();
}

void TFormSerwerNoweUrzadzenie::DodajUrzadzenieDoBazy()
{
    try {
        Json::Object u;
        // Each branch sets its own task code, so that later code can tell which way the device was
        // added. An early return leaves AktualneZadanie unchanged and sends nothing.
        int zadanie = 0;
        if (RzRadioButton1->isChecked()) {
            if (Typ == QLatin1String("-")) {
                blad(QStringLiteral("Wykryte urządzenie nie jest obsługiwane przez system! Operacja nie będzie "
                                    "kontynuowana. Prosze wybrać inne urządzenie."));
                return;
            }
            if (EditHasloAdministratora->text().isEmpty()) {
                blad(QStringLiteral("Musisz podać hasło administratora!"));
                return;
            }
            u.emplace("display_name_device", Json::toJsonString(EditNazwaUrzadzenia->text()));
            // Uses the address stored by PrzeanalizujDane, not the current text of the field, so
            // the device added is the one that was probed.
            u.emplace("ip", Json::toJsonString(AdresIP));
            u.emplace("port", Port);
            u.emplace("timer", liczba(EditInterwal));
            u.emplace("login", "");
            u.emplace("password", Json::toJsonString(EditHasloAdministratora->text()));
            u.emplace("description", Json::toJsonString(EditOpis->text()));
            u.emplace("ip_alternative", Json::toJsonString(Edit1->text()));
            u.emplace("port_alternative", liczba(Edit2));
            u.emplace("select_connect", Json::toJsonString(ZwrocTrybPracy(ComboBox1->currentIndex())));
            zadanie = TKodZadania::DodanieUrzadzeniaPoAdresie;
        } else {
            if (Edit4->text().isEmpty()) {
                blad(QStringLiteral("Musisz podać hasło administratora!"));
                return;
            }
            // The MAC label is a data source as well as a display: WyswietlInformacjeUradzenia
            // writes the value and it is read back here as the key of the waiting device. Adding a
            // prefix or other formatting to that label would change the request.
            u.emplace("id_key", Json::toJsonString(StaticText14->text()));
            u.emplace("display_name_device", Json::toJsonString(Edit5->text()));
            // The waiting-room mode has no interval field, so its devices start with the default
            // of 60, which lies within the 30 to 999 allowed in address mode.
            u.emplace("timer", DomyslnyInterwal);
            u.emplace("login", "");
            u.emplace("password", Json::toJsonString(Edit4->text()));
            u.emplace("description", Json::toJsonString(Edit3->text()));
            zadanie = TKodZadania::DodanieUrzadzeniaZPoczekalni;
        }
        TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
        if (!kolejka)
            throw std::runtime_error("no session");
        Json::Array lista;
        // The body is an array with one object, not the object itself. The object is moved into
        // it, so u must not be used after this line.
        lista.emplace_back(std::move(u));
        if (FormSerwerOknoCzekania)
            FormSerwerOknoCzekania->PokazSerwerOknoCzekania(this);
        AktualneZadanie = zadanie;
        kolejka->DodajDoKolejki(QStringLiteral("Dodawanie urządzenia"),
                                TSerwerWatekZapytanieDoBazyDanych::staticMetaObject, QStringLiteral("add_source"),
                                kolejka->WygenerujZapytanie(TKodZapytania::DodajUrzadzenie, Json::Value(std::move(lista))));
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało się przygotować rozkazu - Nowe urządzenie"));
    }
}

void TFormSerwerNoweUrzadzenie::Timer1Timer()
{
    // Turns the repeating timer into a single shot. A slow answer then cannot cause requests to
    // pile up, because the next round starts after an explicit restart.
    Timer1->stop();
    PobierzListeUrzadzen();
}

void TFormSerwerNoweUrzadzenie::PobierzListeUrzadzen()
{
    TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    if (!kolejka)
        return;
    // A background fetch: it never takes the task code of a pending request.
    const bool wolna = (AktualneZadanie == TKodZadania::Brak || AktualneZadanie == TKodZadania::OdpytaniePoczekalni) && SerwerTablicaKojekaZapytan.isEmpty()
                       && kolejka->Stan() == TSerwerWatekKolejkaZapytan::TStan::Bezczynna;
    // With another request pending, for example a probe, the poll is put off for one timer
    // interval. It is retried only while the window is visible in waiting-room mode, so a closed
    // dialog or address mode lets the polling end here.
    if (!wolna) {
        if (isVisible() && RzRadioButton2->isChecked())
            Timer1->start();
        return;
    }
    try {
        // Claims the task code before queueing. No wait window is opened, so the user can go on
        // typing while the list is fetched.
        AktualneZadanie = TKodZadania::OdpytaniePoczekalni;
        kolejka->DodajDoKolejki(QStringLiteral("Pobieranie poczekalni"),
                                TSerwerWatekZapytanieDoBazyDanych::staticMetaObject,
                                QStringLiteral("get_waiting_sources"),
                                kolejka->WygenerujZapytanie(TKodZapytania::PobierzPoczekalnie, Json::Value(Json::Object())));
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało się pobrać poczekalni"));
    }
}

int TFormSerwerNoweUrzadzenie::WpisWiersza(int Row) const
{
    if (!DB || Row < 0 || Row >= ListViewEx1->RowCount())
        return -1;
    const qint64 wpis = ListViewEx1->RecordId(Row);
    // The position is checked against the current model, which may have shrunk since the rows were
    // drawn. With three entries left, a row carrying 3 gives -1 instead of reading past the end.
    return wpis >= 0 && wpis < DB->SerwerPoczekalnia.Urzadzenie.size() ? int(wpis) : -1;
}

void TFormSerwerNoweUrzadzenie::Posortuj()
{
    ListViewEx1->Sort(ColumnToSort, SortType == 1 ? soUp : soDown);
}

void TFormSerwerNoweUrzadzenie::ListViewEx1ColumnClick(int Column)
{
    CzySortowanieWlaczone = true;
    SortType = SortType == 1 ? 0 : 1;
    ColumnToSort = Column;
    Posortuj();
    // Sorting moves rows, so the row of the selected device is read again. If it went from 0 to 4,
    // both fields become 4, and the next refill takes the device as already displayed and leaves a
    // typed name alone. Without a selection both become -1.
    const int wiersz = ListViewEx1->SelectedCount() == 1 ? ListViewEx1->SelectedRow() : -1;
    SelectedItem = wiersz;
    Wyswietlany = wiersz;
}

void TFormSerwerNoweUrzadzenie::WyswietlDostepneUrzadzeniaNaLiscie()
{
    try {
        const int ilosc = DB ? int(DB->SerwerPoczekalnia.Urzadzenie.size()) : 0;
        // The count reported by the server and the number of entries must both be positive.
        // Otherwise the label replaces the list, and the selection and the details are dropped
        // with it.
        if (!DB || DB->SerwerPoczekalnia.Ilosc <= 0 || ilosc == 0) {
            ListViewEx1->Clear();
            PanelListy->setCurrentWidget(LabelBrak);
            SelectedItem = -1;
            PokazUkryjKontrolki(false);
            return;
        }
        // The device of the selected row, found again after the refill.
        const int wpisWybrany = WpisWiersza(SelectedItem);
        const QString wybranyMAC =
            wpisWybrany >= 0 ? DB->SerwerPoczekalnia.Urzadzenie.at(wpisWybrany).MAC : WyswietlanyMAC;
        ListViewEx1->BeginUpdate();
        ListViewEx1->Clear();
        for (int i = 0; i < ilosc; ++i) {
            const TWaitSource &w = DB->SerwerPoczekalnia.Urzadzenie.at(i);
            // The loop index goes in as the record id, so a row still leads to its entry after
            // sorting, when row 0 may well show entry 2.
            ListViewEx1->AddRow({TServerFunctions::getDeviceType(w.Typ), w.Nazwa, w.SN}, i);
        }
        ListViewEx1->EndUpdate();
        // Sorted before the search below, because the row number found there is stored in
        // SelectedItem and would be out of date after a later sort.
        if (CzySortowanieWlaczone)
            Posortuj();
        PanelListy->setCurrentWidget(ListViewEx1);

        int wiersz = -1;
        if (SelectedItem >= 0 && !wybranyMAC.isEmpty())
            for (int r = 0; r < ListViewEx1->RowCount() && wiersz < 0; ++r)
                if (DB->SerwerPoczekalnia.Urzadzenie.at(WpisWiersza(r)).MAC == wybranyMAC)
                    wiersz = r;
        SelectedItem = wiersz;
        if (wiersz >= 0) {
            // Selecting from code does not run ListViewEx1Click, which clears Edit4. A password
            // that is being typed therefore survives a refill, and the button is set from it once
            // the details are visible.
            ListViewEx1->SelectRow(wiersz);
            PokazUkryjKontrolki(true);
            WyswietlInformacjeUradzenia(wiersz);
            Button1->setEnabled(!Edit4->text().isEmpty());
        } else {
            ListViewEx1->clearSelection();
            PokazUkryjKontrolki(false);
        }
    } catch (const std::exception &) {
        DodajBladDoLogu(QStringLiteral("Nie udało się wyświetlić dostępnych urządzeń na liście"));
    }
}

void TFormSerwerNoweUrzadzenie::WyswietlInformacjeUradzenia(int ItemIndex)
{
    const int wpis = WpisWiersza(ItemIndex);
    if (ItemIndex < 0 || wpis < 0)
        return;
    const TWaitSource &w = DB->SerwerPoczekalnia.Urzadzenie.at(wpis);
    // A refill keeps what was typed into the name of the same device.
    if (ItemIndex == Wyswietlany && w.MAC == WyswietlanyMAC)
        return;
    // Row and MAC are remembered together, since both are compared above. If either differs, all
    // four fields are overwritten, including a name typed by the user.
    Wyswietlany = ItemIndex;
    WyswietlanyMAC = w.MAC;
    StaticText15->setText(TServerFunctions::getDeviceType(w.Typ));
    Edit5->setText(w.Nazwa);
    StaticText16->setText(w.SN);
    StaticText14->setText(w.MAC);
}

void TFormSerwerNoweUrzadzenie::ListViewEx1Click()
{
    ListViewEx1->setFocus();
    if (ListViewEx1->SelectedCount() == 1) {
        SelectedItem = ListViewEx1->SelectedRow();
        PokazUkryjKontrolki(true);
        WyswietlInformacjeUradzenia(SelectedItem);
        // A password belongs to one device, so each click on a row demands a new one. The button
        // is disabled separately because clearing an empty field sends no signal and Edit4Change
        // would not run.
        Edit4->clear();
        Button1->setEnabled(false);
    } else {
        SelectedItem = -1;
        ListViewEx1->clearSelection();
        PokazUkryjKontrolki(false);
    }
}
