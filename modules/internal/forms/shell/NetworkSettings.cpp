/*
 * Builds the dialog that writes network settings to a service disk. The main path starts at the
 * button: the disk is looked up by its volume label, the two WiFi password fields are compared,
 * the user confirms, the key and vector come from the service configuration, and the text made
 * from the controls is enciphered and saved as settings/net.cfg. Each step can end the path early,
 * and the disk is not written to before the checks and the question have passed. The controls
 * themselves are the only store of the values, so the generator reads them at the moment of
 * writing.
 */
#include "NetworkSettings.h"

#include "DiskInfo.h"
#include "EtykietaPogrubiona.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "OknoDialogowe.h"
#include "SerwerFunkcje.h"
#include "ServiceConfig.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QShowEvent>
#include <QVBoxLayout>

#include <stdexcept>

// Set by the constructor and cleared by the destructor. With two instances it points to the newer
// one, and destroying the older one leaves it alone.
TFormNetworkSettings *FormNetworkSettings = nullptr;

namespace {

const QString kTytulBledu = QStringLiteral("Błąd!");

} // namespace

TFormNetworkSettings::TFormNetworkSettings()
    : QWidget(nullptr, OknoDialogowe::FlagiDialogu)
{
    setObjectName(QStringLiteral("FormNetworkSettings"));
    setWindowTitle(QStringLiteral("Kestrova - Nastawy sieciowe"));
    // Without this, closing the dialog as the last visible window could end the whole application.
    setAttribute(Qt::WA_QuitOnClose, false);
    FormNetworkSettings = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    uklad->addWidget(OknoDialogowe::Naglowek(this, QStringLiteral("Stwórz dysk z nastawami sieciowymi"),
                                             QStringLiteral("Label2"), &Label2));
    ScrollBox1 = new QScrollArea(this);
    ScrollBox1->setObjectName(QStringLiteral("ScrollBox1"));
    ScrollBox1->setWidgetResizable(true);
    ScrollBox1->setFrameShape(QFrame::NoFrame);
    ScrollBox1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    auto *tresc = new QWidget(ScrollBox1);
    auto *ut = new QVBoxLayout(tresc);
    ut->setContentsMargins(16, 10, 16, 10);

    auto edycja = [this](const char *nazwa, const QString &etykieta, const QString &tekst, int dlugosc) {
        auto *e = new QLineEdit(tekst, this);
        e->setObjectName(QString::fromLatin1(nazwa));
        e->setMaxLength(dlugosc);
        e->setPlaceholderText(etykieta);
        e->setToolTip(etykieta);
        return e;
    };

    ut->addWidget(EtykietaPogrubiona(QStringLiteral("Ustawienia sieci LAN"), tresc));
    auto *lan = new QFormLayout;
    CheckBox1 = new QCheckBox(tresc);
    CheckBox1->setObjectName(QStringLiteral("CheckBox1"));
    lan->addRow(QStringLiteral("DHCP:"), CheckBox1);
    Edit3 = edycja("Edit3", QStringLiteral("Adres IP:"), QStringLiteral("192.168.1.100"), 15);
    Edit1 = edycja("Edit1", QStringLiteral("Maska podsieci:"), QStringLiteral("255.255.255.0"), 15);
    Edit2 = edycja("Edit2", QStringLiteral("Brama domyślna:"), QStringLiteral("192.168.1.1"), 15);
    Edit4 = edycja("Edit4", QStringLiteral("Preferowany serwer DNS:"), QStringLiteral("8.8.8.8"), 15);
    Edit5 = edycja("Edit5", QStringLiteral("Alternatywny serwer DNS:"), QStringLiteral("8.8.4.4"), 15);
    // The order follows the meaning of the fields, not their numbers: address, mask, gateway, then
    // the two DNS servers. Adding a field to the row also moves it from the dialog into the
    // scrolled content.
    for (QLineEdit *e : {Edit3, Edit1, Edit2, Edit4, Edit5})
        lan->addRow(e->placeholderText(), e);
    ut->addLayout(lan);
    Button1 = new QPushButton(QStringLiteral("Stwórz dysk"), tresc);
    Button1->setObjectName(QStringLiteral("Button1"));
    ut->addWidget(Button1, 0, Qt::AlignRight);

    // The WiFi part is built in full but hidden further down. Its fields start empty and its DHCP
    // box unchecked, and WygenerujPlikNastaw still reads them, so the controls must exist even
    // while nobody sees them.
    PanelWiFi = new QWidget(tresc);
    PanelWiFi->setObjectName(QStringLiteral("PanelWiFi"));
    auto *uw = new QVBoxLayout(PanelWiFi);
    uw->setContentsMargins(0, 10, 0, 0);
    uw->addWidget(EtykietaPogrubiona(QStringLiteral("Ustawienia sieci WiFi"), PanelWiFi));
    auto *wifi = new QFormLayout;
    CheckBox2 = new QCheckBox(PanelWiFi);
    CheckBox2->setObjectName(QStringLiteral("CheckBox2"));
    wifi->addRow(QStringLiteral("DHCP:"), CheckBox2);
    Edit6 = edycja("Edit6", QStringLiteral("Adres IP:"), QString(), 15);
    Edit7 = edycja("Edit7", QStringLiteral("Maska podsieci:"), QString(), 15);
    Edit8 = edycja("Edit8", QStringLiteral("Brama domyślna:"), QString(), 15);
    Edit9 = edycja("Edit9", QStringLiteral("SSID:"), QString(), 100);
    Edit10 = edycja("Edit10", QStringLiteral("Preferowany serwer DNS:"), QString(), 15);
    Edit11 = edycja("Edit11", QStringLiteral("Alternatywny serwer DNS:"), QString(), 15);
    Edit12 = edycja("Edit12", QStringLiteral("Hasło:"), QString(), 100);
    Edit13 = edycja("Edit13", QStringLiteral("Powtórz hasło:"), QString(), 100);
    Edit12->setEchoMode(QLineEdit::Password);
    Edit13->setEchoMode(QLineEdit::Password);
    for (QLineEdit *e : {Edit6, Edit7, Edit8, Edit9, Edit10, Edit11, Edit12, Edit13})
        wifi->addRow(e->placeholderText(), e);
    CheckBox3 = new QCheckBox(QStringLiteral("Pokaż hasło"), PanelWiFi);
    CheckBox3->setObjectName(QStringLiteral("CheckBox3"));
    wifi->addRow(QString(), CheckBox3);
    uw->addLayout(wifi);
    ut->addWidget(PanelWiFi);
    PanelWiFi->hide();
    ut->addStretch();
    ScrollBox1->setWidget(tresc);
    uklad->addWidget(ScrollBox1, 1);
    // The size is fixed and the header keeps its own height, so content that does not fit is
    // reached through the vertical scroll bar.
    setFixedSize(420, 330);

    connect(Button1, &QPushButton::clicked, this, &TFormNetworkSettings::Button1Click);
    connect(CheckBox1, &QCheckBox::clicked, this, &TFormNetworkSettings::CheckBox1Click);
    connect(CheckBox3, &QCheckBox::clicked, this, &TFormNetworkSettings::CheckBox3Click);
}

TFormNetworkSettings::~TFormNetworkSettings()
{
    if (FormNetworkSettings == this)
        FormNetworkSettings = nullptr;
}

void TFormNetworkSettings::PokazOkno(QWidget *FormaZKtorejPokazuje)
{
    KursorOczekiwania kursor;
    try {
        OknoDialogowe::PokazNaWierzchu(this);
        // Runs after the dialog has been shown; closeEvent undoes it with Oddaj. An exception from
        // either call is logged and goes no further.
        FormaZKtorejPokazalem.Przejmij(this, FormaZKtorejPokazuje);
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Bład w pokazywaniu okna nastaw sieciowych!"));
    }
}

void TFormNetworkSettings::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A spontaneous event comes from the window system, for example when a minimised window is
    // restored, and must not reset the user's choice. setChecked does not emit clicked, the signal
    // the slot is connected to, so the slot is called by hand to enable the address fields again.
    if (!event->spontaneous()) {
        CheckBox1->setChecked(false);
        CheckBox1Click();
    }
}

void TFormNetworkSettings::closeEvent(QCloseEvent *event)
{
    FormaZKtorejPokazalem.Oddaj();
    event->accept();
}

void TFormNetworkSettings::CheckBox1Click()
{
    // With DHCP on, the address fields are locked but keep their text, which still goes into the
    // generated settings. Turning DHCP off unlocks them with the same values and leaves the state
    // of the button as it was.
    const bool dhcp = CheckBox1->isChecked();
    for (QLineEdit *e : {Edit3, Edit1, Edit2, Edit4, Edit5})
        e->setEnabled(!dhcp);
    if (dhcp)
        Button1->setEnabled(true);
}

void TFormNetworkSettings::CheckBox3Click()
{
    // Both password fields switch together, so the two entries can be compared by eye.
    const auto tryb = CheckBox3->isChecked() ? QLineEdit::Normal : QLineEdit::Password;
    Edit12->setEchoMode(tryb);
    Edit13->setEchoMode(tryb);
}

void TFormNetworkSettings::Button1Click()
{
    // Blocks a second start while the disk is being prepared. UtworzDyskSerwisowy handles its
    // exceptions itself and returns normally after its early exits too, so the button gets enabled
    // again. The inner block ends the life of the cursor object before that.
    Button1->setEnabled(false);
    {
        KursorOczekiwania kursor;
        UtworzDyskSerwisowy();
    }
    Button1->setEnabled(true);
}

QString TFormNetworkSettings::ZnajdzDyskSerwisowy()
{
    // Takes the first removable volume with the right label; a fixed disk is skipped even if its
    // label matches. Only the volume's label is turned to upper case, so "ostrelsv" matches
    // "OSTRELSV", but the constant itself has to stay in capitals.
    for (const TDiskInfo &d : Woluminy::biezace().PobierzListeDyskow())
        if (d.Removable && d.VolumeLabel.toUpper() == QLatin1String(NastawySieciowe::EtykietaDysku))
            return d.Disk;
    return {};
}

QString TFormNetworkSettings::WygenerujPlikNastaw()
{
    try {
        // The values are matched by position and nearly all are strings, so two swapped fields
        // would still compile and end up under the wrong setting. The order is DHCP, address,
        // mask, gateway, preferred DNS, alternative DNS; for WiFi the SSID and the password come
        // before that group.
        const TNastawySieci lan{CheckBox1->isChecked(), Edit3->text(), Edit1->text(), Edit2->text(), Edit4->text(),
                                Edit5->text()};
        const TNastawyWiFi wifi{Edit9->text(), Edit12->text(),
                                {CheckBox2->isChecked(), Edit6->text(), Edit7->text(), Edit8->text(), Edit10->text(),
                                 Edit11->text()}};
        return NastawySieciowe::WygenerujPlikNastaw(lan, wifi);
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Bład w generowaniu danych do pliku!"));
        // The empty text is the sign of failure: UtworzDyskSerwisowy then skips the enciphering
        // and keeps the old file.
        return {};
    }
}

std::optional<QString> TFormNetworkSettings::ZaszyfrujTekst(const QString &Tekst, const QByteArray &Klucz,
                                                           const QByteArray &IV)
{
    const auto wynik = NastawySieciowe::ZaszyfrujTekst(Tekst, Klucz, IV);
    // Adds only the log entry; the empty result is passed on, and the caller decides what the user
    // is told.
    if (!wynik)
        DodajBladDoLogu(QStringLiteral("Błąd w szyfrowaniu danych!"));
    return wynik;
}

void TFormNetworkSettings::UtworzDyskSerwisowy()
{
    try {
        QString dysk;
        {
            const QList<TDiskInfo> lista = Woluminy::biezace().PobierzListeDyskow();
            // A list with no volumes at all ends the work without a message. If there are volumes
            // but none is the service disk, the message below is shown.
            if (lista.isEmpty())
                return;
            dysk = ZnajdzDyskSerwisowy();
        }
        if (dysk.isEmpty()) {
            TServerFunctions::Komunikat(kTytulBledu,
                                        QStringLiteral("Nie znalazłem dysku do stworzenia nastaw sieciowych! Podłącz "
                                                       "prawidłowy dysk serwisowy systemu Ostrel"),
                                        MB_ICONERROR | MB_TOPMOST);
            return;
        }
        // An empty first password skips the comparison. With "abc" in the first field and "abd" in
        // the second the work stops here, before the question and before the disk is touched.
        if (!Edit12->text().isEmpty() && Edit12->text() != Edit13->text()) {
            TServerFunctions::Komunikat(kTytulBledu,
                                        QStringLiteral("Podane hasła do sieci WiFi nie są takie same! Popraw je i "
                                                       "spróbuj ponownie"),
                                        MB_ICONWARNING | MB_TOPMOST);
            return;
        }
        if (!TServerFunctions::Komunikat(QStringLiteral("Pytanie!"),
                                         QStringLiteral("Czy na pewno chcesz utworzyć na dysku nastawy serwisowe?"),
                                         MB_YESNO | MB_ICONQUESTION | MB_TOPMOST))
            return;

        // The key and the vector are shared with the server's device.
        const auto klucz = ServiceConfig::require(ServiceConfig::Key::ServiceDiskKey);
        const auto iv = ServiceConfig::require(ServiceConfig::Key::ServiceDiskIv);
        // A missing entry and an entry that Bajty16 turns down both give an empty optional, so one
        // test below covers the four cases of key and vector.
        const auto bajtyKlucza = klucz ? NastawySieciowe::Bajty16(*klucz) : std::nullopt;
        const auto bajtyIV = iv ? NastawySieciowe::Bajty16(*iv) : std::nullopt;
        if (!bajtyKlucza || !bajtyIV) {
            DodajBladDoLogu(QStringLiteral("Brak poprawnego klucza dysku serwisowego w pliku dat/cfg/service.cfg"));
            TServerFunctions::Komunikat(kTytulBledu,
                                        QStringLiteral("Brak klucza dysku serwisowego w pliku dat/cfg/service.cfg! "
                                                       "Nastawy nie zostały zapisane"),
                                        MB_ICONERROR | MB_TOPMOST);
            return;
        }

        const QDir katalog(dysk);
        // mkpath also succeeds when the folder already exists, so a disk can be prepared again.
        // The exception's text is not shown or logged; throwing just leads to the common handler
        // at the end.
        if (!katalog.mkpath(QStringLiteral("settings")))
            throw std::runtime_error("settings folder");
        const QString tekst = WygenerujPlikNastaw();
        // Both failures, no text and no cipher, become an empty optional here, and the check that
        // follows comes before the save, the one step that replaces net.cfg.
        const auto plik = tekst.isEmpty() ? std::nullopt : ZaszyfrujTekst(tekst, *bajtyKlucza, *bajtyIV);
        if (!plik || plik->isEmpty()) {
            // An empty file would leave the device without settings: the old one stays.
            DodajBladDoLogu(QStringLiteral("Nastawy sieciowe nie zostały zaszyfrowane - plik net.cfg bez zmian"));
            TServerFunctions::Komunikat(kTytulBledu,
                                        QStringLiteral("Nie udało się zaszyfrować nastaw sieciowych! Dotychczasowy "
                                                       "plik net.cfg na dysku serwisowym nie został zmieniony"),
                                        MB_ICONERROR | MB_TOPMOST);
            return;
        }
        // A failed save is reported like a failure of the medium, through the same handler as the
        // folder error above.
        if (!TServerFunctions::saveStringToFile(katalog.filePath(QStringLiteral("settings/net.cfg")), *plik))
            throw std::runtime_error("net.cfg");
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Błąd w znalezieniu dysku serwisowego!"));
        TServerFunctions::Komunikat(kTytulBledu,
                                    QStringLiteral("Błąd nośnika! Nie udało się wygenerować ustawień sieciowych dla "
                                                   "Ostrel. Odłącz i podłącz dysk ponownie"),
                                    MB_ICONERROR | MB_TOPMOST);
    }
}
