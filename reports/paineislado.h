#pragma once
#include <QGridLayout>
#include <QStringList>
#include <QWidget>
#include <memory>
#include <tuple>
#include <utility>

#include "core/lado.h"
#include "platform/bd.h"

namespace finvora {

class CamposRegistro;

/// The two panels of a window that keeps one per side at the same place: the payables' panel and
/// the receivables' panel, made on `janela` over the same cell of its grid and both hidden (the
/// opener shows one). `Painel` is made from (Lado, CamposRegistro &, QWidget *parent).
template <class Painel> std::pair<Painel *, Painel *> criarPaineisLado(QWidget *janela, CamposRegistro &campos)
{
    auto *pagar = new Painel(Lado::Pagar, campos, janela);
    auto *receber = new Painel(Lado::Receber, campos, janela);
    auto *g = new QGridLayout(janela);
    g->addWidget(pagar, 0, 0);
    g->addWidget(receber, 0, 0);
    pagar->hide();
    receber->hide();
    return {pagar, receber};
}

/// The names of one table's column in table order (the order the rows were recorded), for the
/// panels' lists.
inline QStringList nomesDaTabela(const std::shared_ptr<Conexao> &conexao, const char *tabela, const char *coluna)
{
    QStringList nomes;
    Recordset rs;
    rs.Open(QStringLiteral("SELECT %1 FROM %2 ORDER BY rowid").arg(QLatin1StringView(coluna), QLatin1StringView(tabela)),
            conexao);
    for (; !rs.eof(); rs.MoveNext())
        nomes << rs.textoNa(0);
    return nomes;
}

} // namespace finvora
