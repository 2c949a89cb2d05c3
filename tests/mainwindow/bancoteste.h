#pragma once
#include <QString>
#include <QStringList>

#include "core/lado.h"
#include "foundation/contexto.h"

namespace finvora::teste {

/// One stored entry for a test, with the usual stored forms; only what a test names changes.
struct Entrada
{
    QString data = QStringLiteral("2026/12/01");
    QString descricao = QStringLiteral("Aluguel");
    QString documento = QStringLiteral("NF 1 ");
    QString parte = QStringLiteral("Imobiliária Sol");
    QString vencimento = QStringLiteral("2026/12/10");
    QString valor = QStringLiteral("1.000,00");
    QString pago = QStringLiteral("00,00");
    QString moeda = QStringLiteral("R$");
    QString estatus = QStringLiteral("Pendente");
    QString origem = QStringLiteral("Caixa");
    QString informacoes = QStringLiteral("- ");
};

/// Opens (laying down when needed) the test's data file through ConectarBD.
void abrirBanco(Contexto &ctx);
/// Appends one entry to pagar or receber; returns its código.
qint64 inserir(Contexto &ctx, Lado lado, const Entrada &e);

} // namespace finvora::teste
