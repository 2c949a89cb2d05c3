#pragma once
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVariant>
#include <memory>

#include "cashflow/frmconfluxo.h"
#include "cashflow/frmfluxo.h"
#include "foundation/camposregistro.h"
#include "foundation/frmcarregando.h"
#include "platform/bd.h"
#include "platform/listaview.h"
#include "support/ambiente.h"
#include "support/bancoteste.h"

namespace finvora::teste {

/// A data file with the cash-flow commands registered, and helpers that write entries and
/// accounts and run the filter window.
struct MundoFluxo
{
    explicit MundoFluxo(QDate hoje = QDate(2026, 12, 17)) : amb(hoje) { registrarFluxo(ctx); }

    Ambiente amb;
    std::shared_ptr<Conexao> conexao = bancoNovo(amb);
    Contexto &ctx = amb.ctx;
    InteracaoRoteirizada &msg = amb.interacao;

    /// An entry due on `vencimento` ("yyyy/mm/dd"); a null QVariant writes NULL.
    void lancamento(const QString &tabela, const QString &vencimento, const QVariant &valor,
                    const QVariant &estatus = QStringLiteral("Pendente"), const QVariant &origem = QStringLiteral("Caixa"),
                    const QString &descricao = QStringLiteral("Aluguel"), const QVariant &documento = QStringLiteral("NF 1 "),
                    const QString &moeda = QStringLiteral("R$"))
    {
        const QString coluna = tabela == QLatin1StringView("pagar") ? QStringLiteral("fornecedor") : QStringLiteral("cliente");
        conexao->Execute(QStringLiteral("INSERT INTO ") + tabela + QStringLiteral(" (data, descricao, documento, ") + coluna
                             + QStringLiteral(", vencimento, valor, pago, moeda, estatus, origem, informacoes)"
                                              " VALUES ('2026/12/01', ?, ?, 'Fulano', ?, ?, '0,00', ?, ?, ?, 'obs ')"),
                         {descricao, documento, vencimento, valor, moeda, estatus, origem});
    }
    void conta(const QString &nome)
    {
        conexao->Execute(QStringLiteral("INSERT INTO banco (banco, saldo, informacoes) VALUES (?, '0,00', ' ')"), {nome});
    }

    /// Opens the filter window through the main window's command of that kind.
    frmconfluxo *abrir(const char *tipo)
    {
        ctx.servicos.executar(QStringLiteral("frmconfluxo/") + QString::fromLatin1(tipo));
        return ctx.achar<frmconfluxo>();
    }
    /// Opens, sets the period (and the account and status when given) and presses "Visualizar".
    frmfluxo *gerar(const char *tipo, QDate d1 = {}, QDate d2 = {}, const QString &banco = {}, const QString &estatus = {})
    {
        frmconfluxo *f = abrir(tipo);
        if (d1.isValid())
            f->cbodata1->setData(d1);
        if (d2.isValid())
            f->cbodata2->setData(d2);
        if (!banco.isEmpty())
            f->cbobanco->setCurrentIndex(f->cbobanco->findText(banco));
        if (!estatus.isEmpty())
            f->cboestatus->setCurrentIndex(f->cboestatus->findText(estatus));
        f->cmdnatela->click();
        processar();
        return ctx.achar<frmfluxo>();
    }
};

/// The first cells of a list's rows, in order.
inline QStringList coluna(const ListaView *l, int c = 1)
{
    QStringList t;
    for (int i = 0; i < l->numLinhas(); ++i)
        t << l->texto(i, c);
    return t;
}

} // namespace finvora::teste
