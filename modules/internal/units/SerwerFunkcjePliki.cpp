/*
 * Keeps the program's working folders and its settings file, and offers the file helpers used for
 * them. The settings are a JSON array with exactly one object in it, and writer and reader both
 * depend on that shape. makeDirAndFiles has to come before saveSettings, which refuses to create a
 * missing settings file. Settings travel through the caller's TProgramSettings, and nothing is
 * remembered here between calls. Failures come back as false, an empty text or an untouched field,
 * most of them with a log entry.
 */
#include "SerwerFunkcjePliki.h"

#include "Json.h"
#include "Log.h"
#include "ProgramFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSaveFile>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

namespace {

const char *const kSettingsFile = "dat\\cfg\\program.cfg";
const char *const kDockFile = "dat\\cfg\\dock.xml";
// The ":/" prefix names a file built into the program by Qt's resource system, so it is not
// resolved against the program folder as the two names above are.
const char *const kDockResource = ":/dock.xml";

void logError(const QString &message) { DodajBladDoLogu(message); }

// Writes to a temporary file beside the target and renames it over the target, so
// a crash never leaves half a file.
bool writeAtomically(const QString &fileName, const QByteArray &bytes)
{
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // A failed write gives -1 and a short one a smaller count, so one comparison catches both.
    // cancelWriting then leaves the old target in place.
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    // The target is replaced only here, so an error at this last stage must reach the caller too.
    return file.commit();
}

// The date part follows the system locale and differs between machines, while the time is fixed as
// HH:mm:ss. readSettings does not parse this text back.
QString dateTimeText(const QDateTime &when)
{
    return QLocale::system().toString(when.date(), QLocale::ShortFormat) + QLatin1Char(' ')
        + when.time().toString(QStringLiteral("HH:mm:ss"));
}

Json::Object headerObject(const QDateTime &when)
{
    Json::Object o;
    o.emplace("name", "program.cfg");
    o.emplace("date", Json::toJsonString(dateTimeText(when)));
    o.emplace("type", "Kestrova");
    return o;
}

// The one-element array is required: readSettings rejects a root that is a bare object or holds
// another number of elements.
QString listText(Json::Object o)
{
    Json::Array list;
    list.emplace_back(std::move(o));
    return Json::writeText(list);
}

// A Boolean given as text: "True"/"False" in any case, or a number (0 is false).
bool textToBool(const Json::Value &v)
{
    // Text such as "TRUE" or "2" gives true and "0.0" gives false. Empty text or "yes" is neither
    // a word nor a number and throws, which readSettings takes as a field it cannot read.
    const QString text = Json::toText(v).trimmed();
    if (text.compare(QLatin1String("true"), Qt::CaseInsensitive) == 0)
        return true;
    if (text.compare(QLatin1String("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool ok = false;
    const double number = text.toDouble(&ok);
    if (!ok)
        throw Json::JsonError("not a Boolean text");
    return number != 0.0;
}

bool isFile(const QString &fileName) { return QFileInfo(fileName).isFile(); }

} // namespace

qint64 TServerLocalFiles::FileSize(const QString &FileName)
{
    // The exact name is tried first, because on Linux "*" and "?" may be part of a real file name.
    // Only when no such file exists are they read as wildcards.
    const QFileInfo info(FileName);
    if (info.isFile())
        return info.size();
    const QString name = info.fileName();
    if (name.contains(QLatin1Char('*')) || name.contains(QLatin1Char('?'))) {
        // Sorting by name makes the choice repeatable when several files match.
        const QFileInfoList found = info.dir().entryInfoList(
            QStringList{name}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
        if (!found.isEmpty())
            return found.first().size();
    }
    return 0;
}

bool TServerLocalFiles::saveStringToFile(const QString &FileName, const QString &Tekst)
{
    return writeAtomically(FileName, Tekst.toUtf8());
}

bool TServerLocalFiles::makeDirAndFiles()
{
    // The folder is deleted whole, and the loop below makes it again. This must come first, or the
    // program would start without "dat\tmp".
    UsunKatalog(ProgramFolder::path(QStringLiteral("dat\\tmp")));

    for (const char *folder : {"imp", "dat", "dat\\cfg", "dat\\log", "dat\\tmp"}) {
        // mkpath also succeeds for a folder that already exists, so repeated starts pass here.
        if (!QDir().mkpath(ProgramFolder::path(QString::fromLatin1(folder))))
            return false;
    }

    // Only a missing file is created, with the header fields alone; an existing one keeps the
    // user's settings.
    const QString settings = ProgramFolder::path(QString::fromLatin1(kSettingsFile));
    if (!QFileInfo::exists(settings)
        && !saveStringToFile(settings, listText(headerObject(QDateTime::currentDateTime()))))
        return false;

    const QString dock = ProgramFolder::path(QString::fromLatin1(kDockFile));
    if (!QFileInfo::exists(dock)) {
        QFile resource(QString::fromLatin1(kDockResource));
        if (!resource.open(QIODevice::ReadOnly))
            return false;
        // The resource is copied as raw bytes, so its encoding is not changed on the way.
        if (!writeAtomically(dock, resource.readAll()))
            return false;
    }
    return true;
}

bool TServerLocalFiles::saveSettings(const TProgramSettings &Ustawienia)
{
    return saveSettings(Ustawienia, QDateTime::currentDateTime());
}

bool TServerLocalFiles::saveSettings(const TProgramSettings &Ustawienia, const QDateTime &Teraz)
{
    const QString file = ProgramFolder::path(QString::fromLatin1(kSettingsFile));
    if (!isFile(file)) {
        logError(QStringLiteral("Brak pliku program.cfg - ustawienia nie zostały zapisane"));
        return false;
    }

    // The object is built from nothing and replaces the whole file, so a key not added below does
    // not survive a save.
    Json::Object o = headerObject(Teraz);
    // This flag is stored as a word and read back by textToBool, while the tree's flags below are
    // passed on as bool.
    o.emplace("saveURL", Ustawienia.saveURL ? "True" : "False");
    o.emplace("TovaskPath", Json::toJsonString(Ustawienia.TovaskPath));
    o.emplace("URL", Json::toJsonString(Ustawienia.URL));
    o.emplace("login", Json::toJsonString(Ustawienia.login));
    o.emplace("indexOfConnection", Ustawienia.indexOfConnection);
    Json::Object tree;
    if (const auto &t = Ustawienia.systemTree) {
        tree.emplace("visible", t->visible);
        tree.emplace("dock", t->dock);
        tree.emplace("width", t->width);
        tree.emplace("height", t->height);
        tree.emplace("top", t->top);
        tree.emplace("left", t->left);
    }
    o.emplace("systemTree", std::move(tree));

    if (!saveStringToFile(file, listText(std::move(o)))) {
        logError(QStringLiteral("Nie udało mi się zapisać pliku program.cfg!"));
        return false;
    }
    return true;
}

void TServerLocalFiles::readSettings(TProgramSettings &Ustawienia)
{
    const QString file = ProgramFolder::path(QString::fromLatin1(kSettingsFile));
    const QString failure = QStringLiteral("Nie udało mi się odczytać pliku program.cfg!");
    // From here to the shape check, each failure logs the same message and returns before a field
    // of Ustawienia is touched.
    if (!isFile(file) || IsFileInUse(file)) {
        logError(failure);
        return;
    }
    QFile in(file);
    if (!in.open(QIODevice::ReadOnly)) {
        logError(failure);
        return;
    }
    const QByteArray content = in.readAll();
    Json::Value root;
    // The order matters: size and front may be asked only once the root is known to be an array,
    // and front only once it has an element.
    if (content.isEmpty() || !Json::parse(content, root) || !root.is_array()
        || root.get_array().size() != 1 || !root.get_array().front().is_object()) {
        logError(failure);
        return;
    }
    const Json::Value &o = root.get_array().front();

    // A missing or unreadable field ends the reading; what was taken stays taken.
    try {
        // URL and login are taken only when saveURL is true; otherwise the caller's values stay
        // and reading goes on. An exception in this block returns at once, so the path and the
        // connection index are not reached.
        Ustawienia.saveURL = textToBool(Json::member(o, "saveURL"));
        if (Ustawienia.saveURL) {
            Ustawienia.URL = Json::readText(o, "URL");
            Ustawienia.login = Json::readText(o, "login");
        }
    } catch (const std::exception &) {
        return;
    }
    // This field has its own block, so a failure here keeps the old path and still lets the index
    // be read.
    try {
        Ustawienia.TovaskPath = Json::readText(o, "TovaskPath");
    } catch (const std::exception &) {
    }
    try {
        Ustawienia.indexOfConnection = Json::readInt(o, "indexOfConnection");
    } catch (const std::exception &) {
        // Unlike the other fields, a bad index is reset to -1, the struct's default, instead of
        // keeping its former value.
        Ustawienia.indexOfConnection = -1;
    }
}

void TServerLocalFiles::StworzPlikZapisywaniaLogow() {}

void TServerLocalFiles::DopiszLogDoPliku(const QString &) {}

bool TServerLocalFiles::IsFileInUse(const QString &FileName)
{
    if (!isFile(FileName))
        return false;
    const QByteArray native = QFile::encodeName(FileName);
    // O_CLOEXEC keeps the descriptor, and with it the lock, out of programs started meanwhile.
    // O_NONBLOCK keeps the open from waiting.
    const int fd = ::open(native.constData(), O_RDWR | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0)
        return true;
    // Linux has no share modes: an exclusive lock that another holder refuses stands in.
    const bool held = ::flock(fd, LOCK_EX | LOCK_NB) != 0;
    ::close(fd);
    // Closing the descriptor has already released a lock gained by the test, so the answer
    // describes that moment only. flock is advisory: a process that uses the file without locking
    // it goes unnoticed.
    return held;
}

QString TServerLocalFiles::getApplicationPath()
{
    // absolutePath drops a trailing "/" except for the root folder itself, hence the check before
    // one is added.
    QString path = QDir(ProgramFolder::root()).absolutePath();
    if (!path.endsWith(QLatin1Char('/')))
        path += QLatin1Char('/');
    return path;
}

QString TServerLocalFiles::LoadFileToStr(const QString &FileName, bool *ok)
{
    // Cleared first, so that each early return reports failure; an empty result alone could also
    // be an empty file.
    if (ok)
        *ok = false;
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray data = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        DodajBladDoLogu(QStringLiteral("Błąd przy odczycie pliku"));
        return QString();
    }
    if (ok)
        *ok = true;
    // Latin-1 maps each byte to the character of the same code, so toLatin1 gives the bytes back.
    // A UTF-8 "ó" arrives as two characters.
    return QString::fromLatin1(data);
}

void UsunKatalog(const QString &Katalog)
{
    // A relative path would be resolved against the current directory, which could delete a folder
    // elsewhere.
    if (Katalog.isEmpty() || QDir::isRelativePath(Katalog))
        return;
    // No trailing "/": it would make the file system look through a link.
    const QString path = QDir::cleanPath(Katalog);
    // The link test is needed because isDir follows links: without it, a link to a folder would be
    // taken for the folder itself.
    const QFileInfo info(path);
    if (info.isSymLink() || !info.isDir()) {
        QFile::remove(path);
        return;
    }
    QDir(path).removeRecursively();
}
