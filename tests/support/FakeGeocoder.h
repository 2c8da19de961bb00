#pragma once
// A geocoding service on 127.0.0.1 over TLS (the shared test certificate):
// answers every GET with the scripted body after the scripted delay, and
// records each request target.

#include <QByteArray>
#include <QElapsedTimer>
#include <QList>
#include <QTcpServer>

class FakeGeocoder : public QTcpServer {
    Q_OBJECT
public:
    explicit FakeGeocoder(QObject *parent = nullptr);
    bool start();
    // "https://127.0.0.1:<port>/"
    QString baseUrl() const;
    QString caPath() const;

    QByteArray body = "[]";
    int status = 200;
    int delayMs = 0;
    QList<QByteArray> targets;
    QList<QByteArray> userAgents;
    // When each request arrived, in ms of a monotonic clock.
    QList<qint64> arrivals;

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QElapsedTimer clock_;
};
