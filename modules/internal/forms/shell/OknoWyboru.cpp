/*
 * Shows the start menu, from which login, preferences, the network settings dialog and the contact
 * links are opened. The window does little itself: most actions go through replaceable callbacks,
 * and a callback that is not set is skipped. Each real show runs FormShow, which centres the
 * window, passes the settings through, refreshes the addresses, starts the update check and then
 * looks at the program's arguments. An argument holding the right code switches on service mode,
 * whose flags are shared with other windows.
 */
#include "ZakonczenieZadania.h"
#include "OknoWyboru.h"

#include "Log.h"
#include "ServiceConfig.h"
#include "SerwerFunkcje.h"
#include "StanProgramu.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCryptographicHash>
#include <QCursor>
#include <QDate>
#include <QDesktopServices>
#include <QHBoxLayout>
#include <QIcon>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QToolButton>
#include <QUrlQuery>
#include <QVBoxLayout>

#include <openssl/crypto.h>

// Neither the constructor nor the destructor touches this pointer, so it is up to the code that
// owns the window to set and clear it.
TFormOknoWyboru *FormOknoWyboru = nullptr;

namespace {

const QString kPrzedrostekTrybuSerwisowego = QStringLiteral("-mode");
const QString kIkonaTrybuSerwisowego = QStringLiteral(":/qXv_ServiceModeStarter_ico.png");

// Compared through their digests, so the time taken tells nothing about the code,
// not even its length.
bool toSamoBezWyciekuCzasu(const QString &a, const QString &b)
{
    // Both SHA-256 digests are 32 bytes long whatever the length of the texts, so one size serves
    // for both sides. CRYPTO_memcmp returns 0 when they are equal.
    const QByteArray ha = QCryptographicHash::hash(a.toUtf8(), QCryptographicHash::Sha256);
    const QByteArray hb = QCryptographicHash::hash(b.toUtf8(), QCryptographicHash::Sha256);
    return CRYPTO_memcmp(ha.constData(), hb.constData(), size_t(ha.size())) == 0;
}

QToolButton *przyciskObrazkowy(const QString &name, const QString &hint, QStyle::StandardPixmap icon,
                               QWidget *parent)
{
    auto *button = new QToolButton(parent);
    button->setObjectName(name);
    button->setToolTip(hint);
    // The icon comes from the parent's style, so the parent must not be null.
    button->setIcon(parent->style()->standardIcon(icon));
    button->setIconSize(QSize(48, 48));
    button->setAutoRaise(true);
    button->setFixedSize(72, 72);
    return button;
}

TEtykietaOdnosnika *odnosnik(const QString &name, const QString &text, const QString &hint,
                             QWidget *parent)
{
    auto *label = new TEtykietaOdnosnika(text, parent);
    label->setObjectName(name);
    // The shown text can come from the configuration; as plain text, any markup in it is displayed
    // and not interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setToolTip(hint);
    label->setCursor(Qt::PointingHandCursor);
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, QColor(0, 147, 255));
    label->setPalette(pal);
    return label;
}

} // namespace

void TEtykietaOdnosnika::mouseReleaseEvent(QMouseEvent *event)
{
    QLabel::mouseReleaseEvent(event);
    // Qt sends the release to the widget that got the press, even if the pointer has left it. The
    // test of the position therefore lets the user cancel a click by dragging off the label.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        emit clicked();
}

TFormOknoWyboru::~TFormOknoWyboru()
{
    // The stored Hide callback holds a pointer to this window, so it must be gone before the
    // window is.
    CeleZakonczenia.FormOknoWyboru.reset();
}

TFormOknoWyboru::TFormOknoWyboru()
    : QWidget(nullptr, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                           | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint
                           | Qt::MSWindowsFixedSizeDialogHint)
{
    setObjectName(QStringLiteral("FormOknoWyboru"));
    // Has to come before the two link labels are created further down, because they take their
    // text from the addresses.
    WczytajAdresy();
    setWindowTitle(QStringLiteral("Kestrova - Co chcesz zrobić?"));
    setFixedSize(440, 250);

    // Drops the program's own name, so the first element is the first real argument.
    ParametryProgramu = QCoreApplication::arguments().mid(1);
    OtworzAdres = [](const QUrl &url) { QDesktopServices::openUrl(url); };
    // Opening an address and ending the program are members that can be replaced after
    // construction, unlike a direct call in the slots.
    ZakonczAplikacje = [] { QCoreApplication::quit(); };
    // A finished login hides the menu; closing it would end the program.
    CeleZakonczenia.FormOknoWyboru = TCelOknoWyboru{.Hide = [this] { hide(); }};

    auto *header = new QWidget(this);
    header->setObjectName(QStringLiteral("PanelNaglowka"));
    header->setAutoFillBackground(true);
    QPalette blue = header->palette();
    blue.setColor(QPalette::Window, QColor(0, 147, 255));
    blue.setColor(QPalette::WindowText, Qt::white);
    header->setPalette(blue);

    Label2 = new QLabel(QStringLiteral("Co chcesz zrobić?"), header);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    QFont bold = Label2->font();
    bold.setBold(true);
    // A font set in pixels reports a point size of -1, so 9 is used as the least value: the title
    // is then 9 * 1.4 = 12.6 points.
    bold.setPointSizeF(qMax<qreal>(bold.pointSizeF(), 9) * 1.4);
    Label2->setFont(bold);

    Label3 = new QLabel(QStringLiteral("© %1").arg(QDate::currentDate().year()), header);
    Label3->setObjectName(QStringLiteral("Label3"));
    Label3->setTextFormat(Qt::PlainText);

    auto *headerLayout = new QHBoxLayout(header);
    headerLayout->setContentsMargins(12, 10, 12, 10);
    headerLayout->addWidget(Label2);
    headerLayout->addStretch();
    headerLayout->addWidget(Label3, 0, Qt::AlignBottom);

    RzToolButton5 = przyciskObrazkowy(QStringLiteral("RzToolButton5"), QStringLiteral("Zaloguj"),
                                      QStyle::SP_DialogApplyButton, this);
    RzToolButton3 = przyciskObrazkowy(QStringLiteral("RzToolButton3"), QStringLiteral("Dodatki"),
                                      QStyle::SP_FileDialogDetailedView, this);
    RzToolButton7 = przyciskObrazkowy(QStringLiteral("RzToolButton7"), QStringLiteral("Zamknij aplikację"),
                                      QStyle::SP_DialogCloseButton, this);
    RzToolButton6 = przyciskObrazkowy(QStringLiteral("RzToolButton6"), QStringLiteral("Tryb serwisowy"),
                                      QStyle::SP_ComputerIcon, this);
    RzToolButton6->hide();

    ButtonTest1 = new QPushButton(QStringLiteral("Test"), this);
    ButtonTest1->setObjectName(QStringLiteral("ButtonTest1"));
    ButtonTest1->hide();

    PopupMenu1 = new QMenu(this);
    PopupMenu1->setObjectName(QStringLiteral("PopupMenu1"));
    Ustawienia1 = PopupMenu1->addAction(QStringLiteral("Ustawienia"));
    Ustawienia1->setObjectName(QStringLiteral("Ustawienia1"));
    PopupMenu1->addSeparator();
    Przygotujnastawyserwisowe1 = PopupMenu1->addAction(QStringLiteral("Przygotuj dysk z nastawami sieciowymi"));
    Przygotujnastawyserwisowe1->setObjectName(QStringLiteral("Przygotujnastawyserwisowe1"));

    LabelWWW = odnosnik(QStringLiteral("LabelWWW"), AdresStrony.host(), QStringLiteral("Odwiedź naszą stronę"), this);
    LabelMAIL = odnosnik(QStringLiteral("LabelMAIL"), AdresEmail, QStringLiteral("Napisz do nas"), this);
    LabelWersja = new QLabel(QStringLiteral("Wersja"), this);
    LabelWersja->setObjectName(QStringLiteral("LabelWersja"));
    LabelWersja->setTextFormat(Qt::PlainText);

    auto *tools = new QHBoxLayout;
    tools->setContentsMargins(12, 8, 12, 8);
    tools->addStretch();
    tools->addWidget(RzToolButton5);
    tools->addWidget(RzToolButton3);
    tools->addWidget(RzToolButton6);
    tools->addWidget(RzToolButton7);
    tools->addStretch();

    auto *test = new QHBoxLayout;
    test->setContentsMargins(12, 0, 12, 0);
    test->addStretch();
    test->addWidget(ButtonTest1);
    // The hidden button keeps its place in the layout, so the rest of the menu does not move when
    // FormShow makes it visible.
    QSizePolicy keep = ButtonTest1->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    ButtonTest1->setSizePolicy(keep);

    auto *bottom = new QHBoxLayout;
    bottom->setContentsMargins(12, 6, 12, 8);
    bottom->addWidget(LabelWWW);
    bottom->addSpacing(16);
    bottom->addWidget(LabelMAIL);
    bottom->addStretch();
    bottom->addWidget(LabelWersja);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(header);
    layout->addStretch();
    layout->addLayout(tools);
    layout->addLayout(test);
    layout->addStretch();
    layout->addLayout(bottom);

    connect(RzToolButton5, &QToolButton::clicked, this, &TFormOknoWyboru::RzToolButton5Click);
    connect(RzToolButton3, &QToolButton::clicked, this, &TFormOknoWyboru::RzToolButton3Click);
    connect(RzToolButton7, &QToolButton::clicked, this, &TFormOknoWyboru::RzToolButton7Click);
    connect(Ustawienia1, &QAction::triggered, this, &TFormOknoWyboru::Ustawienia1Click);
    connect(Przygotujnastawyserwisowe1, &QAction::triggered, this,
            &TFormOknoWyboru::Przygotujnastawyserwisowe1Click);
    connect(LabelWWW, &TEtykietaOdnosnika::clicked, this, &TFormOknoWyboru::LabelWWWClick);
    connect(LabelMAIL, &TEtykietaOdnosnika::clicked, this, &TFormOknoWyboru::LabelMAILClick);
}

void TFormOknoWyboru::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A window restored by the system is not a new show.
    if (!event->spontaneous())
        FormShow();
}

void TFormOknoWyboru::FormShow()
{
    if (const QScreen *s = screen()) {
        const QRect area = s->availableGeometry();
        // Starts from the corner of the available area, which need not be zero on a second screen
        // or beside a panel. For an area 1920 wide starting at 0 and a frame 440 wide, the left
        // edge is (1920 - 440) / 2 = 740.
        move(area.left() + (area.width() - frameGeometry().width()) / 2,
             area.top() + (area.height() - frameGeometry().height()) / 2);
    }
    // One object passes through three steps in a fixed order: the program may fill in its present
    // values, readSettings works on them, and the result is handed back to be applied.
    TProgramSettings ustawienia;
    if (PobierzUstawienia)
        PobierzUstawienia(ustawienia);
    TServerFunctions::readSettings(ustawienia);
    if (ZastosujUstawienia)
        ZastosujUstawienia(ustawienia);
    LabelWersja->setText(QStringLiteral(KESTROVA_VERSION));
    // Read again on each show, so the labels and the addresses behind them are renewed together.
    WczytajAdresy();
    LabelWWW->setText(AdresStrony.host());
    LabelMAIL->setText(AdresEmail);
    if (SprawdzAktualizacje)
        SprawdzAktualizacje();
    // Must run before the next line, because it may set the flag that decides whether the test
    // button is visible.
    ObslugaParametrow();
    ButtonTest1->setVisible(TrybSerwisowyAktywny);
}

void TFormOknoWyboru::WczytajAdresy()
{
    // The default is set first and replaced only by an entry that passes the checks, so a missing
    // or malformed one still leaves a usable address. A bare host name without a scheme is parsed
    // as a path, its host is empty, and the default stays; so it does for schemes other than http
    // and https.
    AdresStrony = QUrl(QLatin1String(DomyslnaStrona));
    if (const auto strona = ServiceConfig::value(ServiceConfig::Key::WebsiteUrl)) {
        const QUrl url(strona->trimmed(), QUrl::StrictMode);
        if (url.isValid() && !url.host().isEmpty()
            && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http")))
            AdresStrony = url;
    }
    AdresEmail = QLatin1String(DomyslnyEmail);
    if (const auto email = ServiceConfig::value(ServiceConfig::Key::ContactEmail)) {
        const QString e = email->trimmed();
        // Asks for exactly one @ with text on both sides. The characters ?, &, # and / are refused
        // because they have a meaning of their own in the mailto address built from this value.
        // "a@b" is accepted, "a@b?c" and "a@b@c" are not. The expression is static, so it is built
        // once.
        static const QRegularExpression adres(QStringLiteral("^[^@\\s?&#/]+@[^@\\s?&#/]+$"));
        if (adres.match(e).hasMatch())
            AdresEmail = e;
    }
}

void TFormOknoWyboru::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    // Only a close that comes from the window system, such as the title bar's button, takes this
    // way out. A close() called from code does not run ZakonczAplikacje here.
    if (event->spontaneous() && ZakonczAplikacje)
        ZakonczAplikacje();
}

void TFormOknoWyboru::ObslugaParametrow()
{
    // A failure leaves the flags set so far as they are; the menu stays open.
    try {
        if (ParametryProgramu.isEmpty())
            return;
        // Only the first argument counts. The argument may hold the access code,
        // so it is never logged.
        const QString &parametr = ParametryProgramu.constFirst();
        // "-modeExpert" also begins with the service mode prefix, so it has to be sorted out
        // before the prefix test. As a result, "Expert" could not serve as the configured code.
        if (parametr == QLatin1String("-login") || parametr == QLatin1String("-new")
            || parametr == QLatin1String("-read") || parametr == QLatin1String("-modeExpert"))
            return;
        if (!parametr.startsWith(kPrzedrostekTrybuSerwisowego))
            return;
        const auto kod = ServiceConfig::require(ServiceConfig::Key::ServiceModeCode);
        if (!kod)
            return;
        // The prefix and the code are joined without a separator: for the code "abc" the argument
        // must be exactly "-modeabc", with case respected.
        if (toSamoBezWyciekuCzasu(parametr, kPrzedrostekTrybuSerwisowego + *kod))
            WlaczTrybSerwisowy();
    } catch (...) {
    }
}

void TFormOknoWyboru::WlaczTrybSerwisowy()
{
    // The flags are set before the callbacks, so code called from here already finds service mode
    // on. If a callback throws, the caller swallows it: the flags stay set, but the later steps
    // and the icon are left out. FormShow gets here on each show with a matching argument, so the
    // callbacks must bear being called again.
    FunkcjeSerwisoweWidoczne = true;
    TrybSerwisowyAktywny = true;
    if (WlaczTrybSerwisowyOknaGlownego)
        WlaczTrybSerwisowyOknaGlownego();
    if (DodajStatystyki)
        DodajStatystyki();
    QApplication::setWindowIcon(QIcon(kIkonaTrybuSerwisowego));
}

QUrl TFormOknoWyboru::AdresWiadomosci() const
{
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(AdresEmail);
    QUrlQuery query;
    // The neighbouring literals are joined at compile time, so KESTROVA_VERSION has to be a string
    // literal. The query class takes care of encoding the spaces.
    query.addQueryItem(QStringLiteral("subject"), QStringLiteral("Question - Kestrova - " KESTROVA_VERSION));
    url.setQuery(query);
    return url;
}

void TFormOknoWyboru::RzToolButton5Click()
{
    // Passes this window along as the opener, as the preferences and network settings slots do.
    // Without a callback the click has no effect.
    if (PokazOknoLogowania)
        PokazOknoLogowania(this);
}

void TFormOknoWyboru::RzToolButton3Click() { PopupMenu1->popup(QCursor::pos()); }

void TFormOknoWyboru::RzToolButton7Click()
{
    // Ends the program through the callback directly, without sending a close event to the window
    // first.
    if (ZakonczAplikacje)
        ZakonczAplikacje();
}

void TFormOknoWyboru::Ustawienia1Click()
{
    if (PokazOknoPreferencji)
        PokazOknoPreferencji(this);
}

void TFormOknoWyboru::Przygotujnastawyserwisowe1Click()
{
    if (PokazOknoNastawSieciowych)
        PokazOknoNastawSieciowych(this);
}

void TFormOknoWyboru::LabelWWWClick()
{
    if (OtworzAdres)
        OtworzAdres(AdresStrony);
}

void TFormOknoWyboru::LabelMAILClick()
{
    // The address is built at the moment of the click, so it uses the contact address read at the
    // latest show.
    if (OtworzAdres)
        OtworzAdres(AdresWiadomosci());
}
