/*
 * Asks for the service code in a small dialog and, when it matches, switches the main window into
 * service mode. PokazOkno resets the dialog for each use, typing enables the login button, and a
 * click compares the entry with the configured code. Only a match reaches OperacjePoZalogowaniu
 * and closes the dialog; a wrong code leaves it open. Login and cancel both end in closeEvent,
 * which empties the field and releases the opener taken in PokazOkno.
 */
#include "SerwerTrybSerwisowyLogowanie.h"

#include "Log.h"
#include "MessageBoxService.h"
#include "OknoDialogowe.h"
#include "PolaFormularza.h"
#include "SerwerDB.h"
#include "SerwerDrzewoSystemu.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoGlowne.h"
#include "ServiceConfig.h"

#include <QCloseEvent>
#include <QCryptographicHash>
#include <QHBoxLayout>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include <openssl/crypto.h>

TFormSerwerTrybSerwisowyLogowanie *FormSerwerTrybSerwisowyLogowanie = nullptr;

namespace {

// Compared through their digests, so the time taken tells nothing about the code.
bool toSamoBezWyciekuCzasu(const QString &a, const QString &b)
{
    // A SHA-256 digest is 32 bytes for any input, so both buffers have the same length even when
    // the texts do not, and one size serves both.
    const QByteArray ha = QCryptographicHash::hash(a.toUtf8(), QCryptographicHash::Sha256);
    const QByteArray hb = QCryptographicHash::hash(b.toUtf8(), QCryptographicHash::Sha256);
    return CRYPTO_memcmp(ha.constData(), hb.constData(), size_t(ha.size())) == 0;
}

} // namespace

TFormSerwerTrybSerwisowyLogowanie::TFormSerwerTrybSerwisowyLogowanie()
    : QWidget(nullptr, OknoDialogowe::FlagiDialogu)
{
    setObjectName(QStringLiteral("FormSerwerTrybSerwisowyLogowanie"));
    setWindowTitle(QStringLiteral("Tryb serwisowy"));
    // Closing this dialog does not end the application, even if no other window is visible at that
    // moment.
    setAttribute(Qt::WA_QuitOnClose, false);
    FormSerwerTrybSerwisowyLogowanie = this;

    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 10);
    uklad->addWidget(OknoDialogowe::Naglowek(this, QStringLiteral("Podaj hasło"), QStringLiteral("Label2"), &Label2));
    Edit3 = new QLineEdit(this);
    Edit3->setObjectName(QStringLiteral("Edit3"));
    // The configured code has to fit in 30 characters, since the field takes no more.
    Edit3->setMaxLength(30);
    Edit3->setEchoMode(QLineEdit::Password);
    Edit3->setPlaceholderText(QStringLiteral("Hasło"));
    // A plain QWidget has no default button as QDialog does, so Enter in the field is handled by
    // the event filter.
    Edit3->installEventFilter(this);
    auto *pole = new QHBoxLayout;
    pole->setContentsMargins(16, 12, 16, 8);
    pole->addWidget(Edit3);
    uklad->addLayout(pole);
    QHBoxLayout *przyciski = PolaFormularza::PrzyciskiDialogu(this, QStringLiteral("Zaloguj"), &Button1, &Button2);
    Button1->setEnabled(false);
    przyciski->setContentsMargins(16, 0, 16, 0);
    uklad->addLayout(przyciski);
    // Comes after the layout is filled, because sizeHint() takes the height from its contents.
    setFixedSize(340, sizeHint().height());

    connect(Button1, &QPushButton::clicked, this, &TFormSerwerTrybSerwisowyLogowanie::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TFormSerwerTrybSerwisowyLogowanie::Button2Click);
    connect(Edit3, &QLineEdit::textChanged, this, &TFormSerwerTrybSerwisowyLogowanie::Edit3Change);
}

TFormSerwerTrybSerwisowyLogowanie::~TFormSerwerTrybSerwisowyLogowanie()
{
    if (FormSerwerTrybSerwisowyLogowanie == this)
        FormSerwerTrybSerwisowyLogowanie = nullptr;
}

void TFormSerwerTrybSerwisowyLogowanie::PokazOkno(QWidget *FormaZKtorejPokazuje)
{
    KursorOczekiwania kursor;
    try {
        OknoDialogowe::PokazNaWierzchu(this);
        FormaZKtorejPokazalem.Przejmij(this, FormaZKtorejPokazuje);
        Edit3->clear();
        // Without a database object the heading is just the suffix " - Tryb serwisowy".
        const QString naglowek = (DB ? DB->SerwerNastawy.Nazwa : QString()) + QStringLiteral(" - Tryb serwisowy");
        setWindowTitle(naglowek);
        Label2->setText(naglowek);
        // Set explicitly because clear() emits textChanged only when the field held text, so
        // Edit3Change may not have run.
        Button1->setEnabled(false);
        Edit3->setFocus();
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Bład w pokazywaniu okna zmiany hasła!"));
    }
}

// The text is not trimmed, so spaces alone also enable the button.
void TFormSerwerTrybSerwisowyLogowanie::Edit3Change() { Button1->setEnabled(!Edit3->text().isEmpty()); }

// Return and keypad Enter act as a click on Button1, so they obey its enabled state. The key is
// consumed even when the button is disabled.
bool TFormSerwerTrybSerwisowyLogowanie::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Edit3 && event->type() == QEvent::KeyPress) {
        const int klawisz = static_cast<QKeyEvent *>(event)->key();
        if (klawisz == Qt::Key_Return || klawisz == Qt::Key_Enter) {
            if (Button1->isEnabled())
                Button1->click();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void TFormSerwerTrybSerwisowyLogowanie::Button1Click()
{
    const auto kod = ServiceConfig::require(ServiceConfig::Key::ServiceModeCode);
    // An absent code is refused with the same message as a wrong one; testing it first keeps *kod
    // from being read while empty.
    if (!kod || !toSamoBezWyciekuCzasu(Edit3->text(), *kod)) {
        TServerFunctions::Komunikat(QStringLiteral("Błąd!"), QStringLiteral("Podałeś niepoprawne hasło!"),
                                    MB_ICONWARNING | MB_OK);
        return;
    }
    OperacjePoZalogowaniu();
    close();
}

void TFormSerwerTrybSerwisowyLogowanie::Button2Click() { close(); }

void TFormSerwerTrybSerwisowyLogowanie::OperacjePoZalogowaniu()
{
    // Set outside the try block and before the other steps, so the flag stays true even if one of
    // them throws.
    if (FormSerwerOknoGlowne)
        FormSerwerOknoGlowne->TrybSerwisowy = true;
    try {
        // The steps run in order and a throw skips the rest: a failure here means no statistics
        // node and no new icon. A window that does not exist is passed over.
        if (FormSerwerOknoGlowne)
            FormSerwerOknoGlowne->WlaczTrybSerwisowy();
        if (FormSerwerDrzewoSystemu)
            FormSerwerDrzewoSystemu->DodajStatystyki();
        // The icon comes from the program's resources; no file is written.
        QApplication::setWindowIcon(QIcon(QStringLiteral(":/qXv_ServiceModeStarter_ico.png")));
    } catch (...) {
        DodajBladDoLogu(QStringLiteral("Nie udało się wykonać operacji po zalogowaniu do trybu serwisowego"));
    }
}

void TFormSerwerTrybSerwisowyLogowanie::closeEvent(QCloseEvent *event)
{
    // Closing only hides the widget, as WA_DeleteOnClose is not set here, so the typed code would
    // otherwise stay in the field until the next PokazOkno.
    Edit3->clear();
    FormaZKtorejPokazalem.Oddaj();
    event->accept();
}
