#include "GuiFixture.h"

#include "Communication.h"
#include "PolaczenieInterfejsuSerwera.h"
#include "ProgramFolder.h"
#include "Screenshots.h"
#include "SerwerDB.h"
#include "SerwerDrzewoSystemu.h"
#include "SerwerFunkcje.h"
#include "SerwerOknoCzekania.h"
#include "SerwerOknoGlowne.h"
#include "SerwerOknoLogowanie.h"
#include "SerwerZaufanie.h"
#include "ServiceConfig.h"
#include "StanProgramu.h"
#include "ZakonczenieZadania.h"

#include <QAction>
#include <QCryptographicHash>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

QString bezAmpersandow(QString t) { return t.remove(QLatin1Char('&')); }

bool tenSamPodpis(const QString &a, const QString &b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

// Every action under `w`, its menus and their submenus, leaves before the menus that hold them.
QList<QAction *> akcje(QWidget *w)
{
    QList<QAction *> wynik;
    QList<QAction *> menu;
    const auto dodaj = [&](QAction *a) {
        if (a->isSeparator() || wynik.contains(a) || menu.contains(a))
            return;
        (a->menu() ? menu : wynik) << a;
    };
    for (QAction *a : w->actions())
        dodaj(a);
    for (QAction *a : w->findChildren<QAction *>())
        dodaj(a);
    for (QMenu *m : w->findChildren<QMenu *>())
        for (QAction *a : m->actions())
            dodaj(a);
    return wynik + menu;
}

// The leaf entry of that caption under a menu and its submenus.
QAction *wpisMenu(const QMenu *m, const QString &podpis)
{
    for (QAction *a : m->actions()) {
        if (a->isSeparator())
            continue;
        if (const QMenu *pod = a->menu()) {
            if (QAction *x = wpisMenu(pod, podpis))
                return x;
        } else if (tenSamPodpis(bezAmpersandow(a->text()), podpis)) {
            return a;
        }
    }
    return nullptr;
}

} // namespace

GuiFixture::GuiFixture() = default;

GuiFixture::~GuiFixture()
{
    if (server_)
        tearDown();
}

bool GuiFixture::setUp(const std::function<void(SimulatedOstrelServer &)> &prepare, MessageBoxAnswer unscripted)
{
    home = std::make_unique<QTemporaryDir>();
    ProgramFolder::setRoot(home->path());
    ServiceConfig::reload();
    SerwerZaufanie::WyczyscPamiec();
    server_ = std::make_unique<SimulatedOstrelServer>();
    ServiceConfig::setForTest(ServiceConfig::Key::CaFile, server_->caPath());
    if (!TServerFunctions::makeDirAndFiles())
        return false;
    boxes = std::make_unique<FakeMessageBoxes>();
    boxes->setDefaultAnswer(unscripted);
    files = std::make_unique<FakeFileChooser>();
    log = std::make_unique<LogRecorder>();
    TrybSerwisowyAktywny = true; // the simulated server listens on another port than 443
    AktualneZadanie = 0;
    SerwerTablicaKojekaZapytan.clear();
    if (!server_->loadSeed(SimulatedOstrelServer::defaultSeedPath()))
        return false;
    if (prepare)
        prepare(*server_);
    if (!server_->start())
        return false;
    ServiceConfig::setForTest(ServiceConfig::Key::PasswordSuffix, server_->passwordSuffix());

    FormSerwerOknoLogowanie = login = new TFormSerwerOknoLogowanie();
    login->ZakonczAplikacje = [] {};
    FormSerwerOknoCzekania = new TFormSerwerOknoCzekania();
    w = new TFormSerwerOknoGlowne();
    w->ZakonczAplikacje = [] {};
    FunkcjeSerwisoweWidoczne = false; // the main window took it from the service-mode switch
    PodlaczInterfejsSerwera();

    // The session the login window takes, with short timers: the periodic
    // device check never comes round.
    q = new TSerwerWatekKolejkaZapytan;
    q->TimerKonfiguratorSerweraTimeOut->setInterval(RequestRoad::kTick);
    q->TimerSekunda->setInterval(RequestRoad::kTick);
    q->TikiSprawdzeniaUrzadzen = 1000000;
    q->CzasNaWylogowanie = 400;
    q->CzasNaPolaczenie = 2000;
    SerwerWatekKolejkaZapytan = q;
    if (!logIn(kLogin, kPassword) || !w->isVisible() || login->isVisible() || !DB)
        return false;
    server_->clearRequests();
    boxes->clear();
    return true;
}

void GuiFixture::tearDown()
{
    delete w;
    w = nullptr;
    delete login;
    login = nullptr;
    delete FormSerwerOknoCzekania;
    FormSerwerOknoCzekania = nullptr;
    CeleZakonczenia.FormSerwerOknoCzekania.reset();
    delete SerwerWatekKolejkaZapytan;
    SerwerWatekKolejkaZapytan = nullptr;
    q = nullptr;
    SerwerTablicaKojekaZapytan.clear();
    InterfejsSerwera = TInterfejsSerwera();
    log.reset();
    files.reset();
    boxes.reset();
    server_.reset();
    TrybSerwisowyAktywny = false;
    FunkcjeSerwisoweWidoczne = false;
    AktualneZadanie = 0;
    ProgramFolder::setRoot(QString());
    home.reset();
}

bool GuiFixture::logIn(const QString &user, const QString &password)
{
    if (!login || !SerwerWatekKolejkaZapytan)
        return false;
    const QString before = SerwerWatekKolejkaZapytan->Token;
    login->PokazOknoLogowania(nullptr);
    if (!QTest::qWaitForWindowExposed(login))
        return false;
    login->Edit3->setText(server_->address());
    login->Edit1->setText(user);
    login->Edit2->setText(password);
    if (!login->Button1->isEnabled())
        return false;
    QTest::mouseClick(login->Button1, Qt::LeftButton);
    q = SerwerWatekKolejkaZapytan;
    return waitIdle(10000) && q && !q->Token.isEmpty() && q->Token != before;
}

bool GuiFixture::idle() const
{
    return q && AktualneZadanie == 0 && SerwerTablicaKojekaZapytan.isEmpty()
           && q->Stan() == TSerwerWatekKolejkaZapytan::TStan::Bezczynna;
}

bool GuiFixture::waitIdle(int ms) const
{
    return waitFor([this] { return idle(); }, ms);
}

QString GuiFixture::currentTab() const
{
    if (!w || w->RzPageControl1->currentIndex() < 0)
        return {};
    return w->RzPageControl1->tabText(w->RzPageControl1->currentIndex());
}

bool GuiFixture::openPage(const QString &caption, bool wait)
{
    if (!w)
        return false;
    if (QAction *a = wpisMenu(w->Karty1, caption); a && a->isEnabled()) {
        a->trigger();
    } else {
        if (!FormSerwerDrzewoSystemu || !FormSerwerDrzewoSystemu->isVisible())
            w->DrzewoSystemu1->trigger();
        if (!FormSerwerDrzewoSystemu || !FormSerwerDrzewoSystemu->isVisible())
            return false;
        QTreeWidget *tree = FormSerwerDrzewoSystemu->TreeView1;
        const QList<QTreeWidgetItem *> found =
            tree->findItems(caption, Qt::MatchFixedString | Qt::MatchRecursive);
        if (found.isEmpty())
            return false;
        QTreeWidgetItem *node = found.first();
        for (QTreeWidgetItem *p = node->parent(); p; p = p->parent())
            p->setExpanded(true);
        tree->scrollToItem(node);
        const QRect r = tree->visualItemRect(node);
        if (r.isEmpty())
            return false;
        QTest::mouseClick(tree->viewport(), Qt::LeftButton, {}, r.center());
    }
    // The tab is named as the entry, or is the start of its name ("Grupy" for
    // "Grupy użytkowników", "Statystyki" for "Statystyki i diagnostyka").
    const QString tab = currentTab();
    if (tab.isEmpty() || !caption.startsWith(tab, Qt::CaseInsensitive))
        return false;
    return !wait || waitIdle();
}

QAction *GuiFixture::action(const QString &name, QWidget *in) const
{
    QWidget *where = in ? in : static_cast<QWidget *>(w);
    if (!where)
        return nullptr;
    const QList<QAction *> all = akcje(where);
    for (QAction *a : all)
        if (a->objectName() == name)
            return a;
    for (QAction *a : all)
        if (bezAmpersandow(a->text()) == name)
            return a;
    return nullptr;
}

bool GuiFixture::triggerAction(const QString &name, QWidget *in)
{
    QAction *a = action(name, in);
    if (!a || !a->isEnabled())
        return false;
    a->trigger();
    return true;
}

QStringList GuiFixture::bodies(const QString &target) const
{
    QStringList list;
    for (const RecordedRequest &r : server_->requestsTo(target))
        list << QString::fromUtf8(r.body);
    return list;
}

QList<Json::Value> GuiFixture::jsonBodies(const QString &target) const
{
    QList<Json::Value> list;
    for (const RecordedRequest &r : server_->requestsTo(target))
        list << r.json();
    return list;
}

Json::Value GuiFixture::lastArgv(const QString &func) const
{
    const QList<RecordedRequest> r = server_->requestsTo(func);
    if (r.isEmpty())
        return {};
    const Json::Value body = r.last().json();
    const Json::Value *argv = Json::findMember(body, "argv");
    return argv ? *argv : Json::Value();
}

QStringList GuiFixture::serverFuncs() const
{
    QStringList f;
    for (const RecordedRequest &r : server_->requests())
        f << (r.path == QLatin1String("DBForwarding") ? r.func() : r.path);
    return f;
}

QStringList GuiFixture::boxTexts() const
{
    QStringList t;
    for (const auto &b : boxes->boxes())
        t << b.text;
    return t;
}

QString GuiFixture::hashOf(const QString &password) const
{
    return QString::fromLatin1(
        QCryptographicHash::hash((password + server_->passwordSuffix()).toUtf8(), QCryptographicHash::Md5).toHex());
}

Json::Array GuiFixture::accounts() const { return server_->state().at("accounts").as_array(); }

bool GuiFixture::serverHasAccount(qint64 id) const
{
    for (const Json::Value &a : accounts())
        if (Json::toInt(Json::member(a, "id_user")) == id)
            return true;
    return false;
}

void GuiFixture::screenshot(QWidget *w, const QString &name)
{
    w->grab().save(Screenshots::path(QStringLiteral("kestrova-") + name + QStringLiteral(".png")));
}
