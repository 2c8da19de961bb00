/*
 * Prepares the download folder for a separate program and launches that program for one device.
 * The windows fill the hooks in InterfejsKonfiguratora; the methods read them at call time and
 * skip those that are empty. A launch combines the path held by the preferences window, the device
 * row in DB and the session data in SerwerWatekKolejkaZapytan, so it needs all three.
 */
#include "SerwerFunkcjeKonfigurator.h"

#include "Communication.h"
#include "Log.h"
#include "MessageBoxService.h"
#include "SerwerDB.h"
#include "SerwerFunkcje.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStringList>

TInterfejsKonfiguratora InterfejsKonfiguratora;

QString TServerConfigurator::FolderKonfiguratora()
{
    return TServerFunctions::getApplicationPath() + QStringLiteral("Tovask");
}

bool TServerConfigurator::DownloadTovask()
{
    const QString folder = FolderKonfiguratora();
    // mkpath also succeeds when the folder already exists, so a repeated download passes this
    // test.
    if (!QDir().mkpath(folder)) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się utworzyć katalogu aplikacji \"Tovask\"!"));
        return false;
    }
    if (const auto pokaz = InterfejsKonfiguratora.PokazOknoPobierania)
        pokaz(TServerFunctions::getApplicationPath());
    return true;
}

bool TServerConfigurator::EdytujKonfiguracjeUrzadzeniaTovask(int IndeksZListy)
{
    // The path in memory: a re-read of "program.cfg" may stop before it.
    const auto podaj = InterfejsKonfiguratora.SciezkaKonfiguratora;
    // An unset hook and a path made only of blanks take the same branch below as an empty path.
    const QString sciezka = podaj ? podaj().trimmed() : QString();
    if (sciezka.isEmpty()) {
        // The box has only OK, so the answer is false only when no box could be shown; the
        // preferences then stay closed too.
        if (TServerFunctions::Komunikat(
                QStringLiteral("Informacja "),
                QStringLiteral("Nie wskazano ścieżki do aplikacji \"Tovask\"! Proszę wskazać ścieżkę aplikacji "
                               "\"Tovask\", a następnie wywołać operację ponownie."),
                MB_OK | MB_ICONINFORMATION | MB_TOPMOST)) {
            if (const auto pokaz = InterfejsKonfiguratora.PokazOknoPreferencji)
                pokaz(1);
        }
        return false;
    }
    const TSerwerWatekKolejkaZapytan *kolejka = SerwerWatekKolejkaZapytan;
    // DB is tested before its table is read, and the index before at(), which accepts only
    // existing rows.
    if (!DB || !kolejka || IndeksZListy < 0 || IndeksZListy >= DB->SerwerTablicaUrzadzen.size())
        return false;

    // One argument per value: a value with spaces or shell characters stays one
    // argument, and joined with spaces they give the configurator's connection text.
    const TDev &urzadzenie = DB->SerwerTablicaUrzadzen.at(IndeksZListy);
    const QString myslnik = QStringLiteral("-");
    // An empty value still gives the argument "-", so the values after it keep their positions.
    const QStringList argumenty = {
        QStringLiteral("-OstrelConnection"),
        myslnik + kolejka->SerwerAdresIP,
        myslnik + kolejka->SerwerPort,
        myslnik + QString::number(urzadzenie.IdDevice),
        myslnik + urzadzenie.AdresMAC,
        myslnik + urzadzenie.NumerSeryjny,
        myslnik + urzadzenie.MasterUserPasswordMD5,
        myslnik + kolejka->Token,
    };

    // A relative path is taken from the program's folder.
    const QString program = QDir(TServerFunctions::getApplicationPath()).absoluteFilePath(sciezka);
    QProcess proces;
    proces.setProgram(program);
    proces.setArguments(argumenty);
    proces.setWorkingDirectory(QFileInfo(program).absolutePath());
    // The started program does not depend on `proces`, which is destroyed on return.
    if (!proces.startDetached()) {
        DodajBladDoLogu(QStringLiteral("Nie udało mi się uruchomić aplikacji \"Tovask\": ") + program);
        return false;
    }
    return true;
}
