#pragma once
// A secret store in memory; `available` false stands for a desktop where no
// secret service runs.

#include "SchowekSekretow.h"

#include <QHash>

class FakeSecretStore : public ISchowekSekretow {
public:
    bool available = true;
    bool refusesWrites = false;
    QHash<QString, QByteArray> values;
    int reads = 0;

    TWynik Odczytaj(const QString &key, QByteArray &value) override
    {
        ++reads;
        if (!available)
            return TWynik::Niedostepny;
        if (!values.contains(key))
            return TWynik::Brak;
        value = values.value(key);
        return TWynik::Jest;
    }
    bool Zapisz(const QString &key, const QByteArray &value) override
    {
        if (!available || refusesWrites)
            return false;
        values.insert(key, value);
        return true;
    }
};
