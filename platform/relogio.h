/*
 * Gives the rest of the program its current time through an abstract clock, read from the system
 * at each call or held at a set moment.
 */
#pragma once
#include <QDateTime>

namespace finvora {

/// The clock; tests fix it.
class Relogio
{
public:
    virtual ~Relogio() = default;
    virtual QDateTime agora() const = 0;
    QDate hoje() const { return agora().date(); }
};

class RelogioSistema final : public Relogio
{
public:
    QDateTime agora() const override { return QDateTime::currentDateTime(); }
};

class RelogioFixo final : public Relogio
{
public:
    explicit RelogioFixo(QDateTime momento) : m_momento(std::move(momento)) {}
    // A day without a time stands for 10:30:00 local time on that day.
    explicit RelogioFixo(QDate dia) : m_momento(dia, QTime(10, 30, 0)) {}
    QDateTime agora() const override { return m_momento; }
    void definir(QDateTime momento) { m_momento = std::move(momento); }

private:
    QDateTime m_momento;
};

} // namespace finvora
