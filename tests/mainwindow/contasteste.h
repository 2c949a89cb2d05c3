#pragma once
#include <QString>
#include <QVariant>

#include "foundation/contexto.h"

namespace finvora::teste {

/// Adds an account to table banco (a null `informacoes` when it is an invalid QVariant).
void inserirConta(Contexto &ctx, const QString &nome, const QString &saldo,
                  const QVariant &informacoes = QStringLiteral("- "));

/// One stored bank movement for a test.
struct Movimento
{
    QString data = QStringLiteral("2026/12/01");
    QString movimento = QStringLiteral("Depósito");
    QString origem = QStringLiteral("Caixa");
    QString destino = QStringLiteral("-");
    QString valor = QStringLiteral("100,00");
    QString estatus = QStringLiteral("Concluído");
};
void inserirMovimento(Contexto &ctx, const Movimento &m);

} // namespace finvora::teste
