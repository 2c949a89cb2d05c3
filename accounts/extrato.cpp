/*
 * Builds account statements from the database and holds small helpers for the windows that ask for
 * them. consultarExtrato turns the two dates into stored text and runs lerLado once per side,
 * which fills the rows, the notes and the total in a single pass. The profile of a side supplies
 * the table and the column that differ, so both sides share one query. A database error leaves as
 * an exception, so no partial statement is returned.
 */
#include "accounts/extrato.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>

#include "core/datas.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "platform/bd.h"

namespace finvora {

namespace {

const QString Concluido = QStringLiteral("Concluído");

/// Eats the typed characters of a combo, so that only its list chooses.
class FiltroSemDigitacao final : public QObject
{
public:
    using QObject::QObject;

protected:
    // Returning true keeps the key from the combo, which would otherwise jump to an entry starting
    // with that letter even though it is not editable. The space counts as printable and is eaten
    // too.
    bool eventFilter(QObject *alvo, QEvent *evento) override
    {
        if (evento->type() == QEvent::KeyPress) {
            const auto *tecla = static_cast<QKeyEvent *>(evento);
            // Characters and backspace only: Tab, Enter, Escape and the arrows keep their work.
            const QString texto = tecla->text();
            if ((!texto.isEmpty() && texto.at(0).isPrint()) || tecla->key() == Qt::Key_Backspace)
                return true;
        }
        return QObject::eventFilter(alvo, evento);
    }
};

// Adds to saida without clearing it, so it must arrive empty. Rows and notes grow together, which
// keeps one index valid for both.
void lerLado(const std::shared_ptr<Conexao> &conexao, Lado lado, const QString &conta, const QString &inicio, const QString &fim,
             LadoExtrato &saida)
{
    // Table and column names cannot be bound as parameters, so they come from the profile as text;
    // the dates, account and status are bound.
    const PerfilLado &p = perfil(lado);
    // `origem` and `estatus` compare through the column's collation: whole texts, letter case
    // ignored, and a "%" or "_" in an account's name is only itself.
    const QString sql = QStringLiteral("SELECT \"código\", data, descricao, documento, ") + p.colunaParteTexto()
        + QStringLiteral(", vencimento, valor, moeda, estatus, origem, informacoes FROM ") + p.tabelaTexto()
        + QStringLiteral(" WHERE data BETWEEN ? AND ? AND (origem = ? AND estatus = ?)");
    auto rs = std::make_shared<Recordset>();
    rs->Open(sql, conexao, {inicio, fim, conta, Concluido});

    // Positions in the SELECT list above; the two orders must stay the same.
    enum { Codigo, Data, Descricao, Documento, Parte, Vencimento, Valor, Moeda, Estatus, Origem, Informacoes };
    saida.linhas.reserve(size_t(rs->RecordCount()));
    saida.informacoes.reserve(size_t(rs->RecordCount()));
    for (; !rs->eof(); rs->MoveNext()) {
        const QString valorGravado = rs->textoNa(Valor);
        const std::optional<Dinheiro> lido = Dinheiro::deTexto(valorGravado);
        const Dinheiro valor = lido.value_or(Dinheiro());  // an unreadable amount adds nothing
        LinhaLista linha;
        linha.chave = rs->textoNa(Codigo);
        linha.textos = QStringList{linha.chave,
                                   gravadaParaMostrada(rs->textoNa(Data)),
                                   rs->textoNa(Descricao),
                                   rs->textoNa(Documento),
                                   rs->textoNa(Parte),
                                   gravadaParaMostrada(rs->textoNa(Vencimento)),
                                   // an amount that does not read as one shows as it is stored
                                   rs->textoNa(Moeda) + QLatin1Char(' ') + (lido ? valor.formatar() : valorGravado),
                                   rs->textoNa(Estatus),
                                   rs->textoNa(Origem)};
        saida.linhas.push_back(std::move(linha));
        saida.informacoes.push_back(rs->textoNa(Informacoes));
        saida.total += valor;
    }
    rs->Close();
}

} // namespace

QString textoPeriodoExtrato(const QDate &inicio, const QDate &fim)
{
    // daysTo leaves the first day out: 01/12/2026 to 31/12/2026 gives 30, although the query
    // covers 31 days, and a single day gives 0.
    return QStringLiteral("Entre ") + dataParaMostrar(inicio) + QStringLiteral(" e ") + dataParaMostrar(fim)
        + QStringLiteral(" - Período de ") + QString::number(inicio.daysTo(fim)) + QStringLiteral(" dias");
}

QString Extrato::periodo() const
{
    return textoPeriodoExtrato(inicio, fim);
}

QStringList colunasExtrato(Lado lado)
{
    // Same order as the texts lerLado puts in a row; a change there needs one here.
    return {QStringLiteral("ID"),
            QStringLiteral("Data"),
            lado == Lado::Pagar ? QStringLiteral("Descrição / Centro de custo") : QStringLiteral("Plano de conta / Descrição"),
            QStringLiteral("Documento"),
            perfil(lado).parte.toString(),
            QStringLiteral("Venc."),
            QStringLiteral("Valor"),
            QStringLiteral("Estatus"),
            QStringLiteral("Conta Origem")};
}

Extrato consultarExtrato(const std::shared_ptr<Conexao> &conexao, const QString &conta, const QDate &inicio, const QDate &fim)
{
    Extrato e;
    e.conta = conta;
    e.inicio = inicio;
    e.fim = fim;
    // Stored dates are "yyyy/mm/dd" text, which orders as the dates do.
    const QString de = dataParaGravar(inicio), ate = dataParaGravar(fim);
    lerLado(conexao, Lado::Pagar, conta, de, ate, e.despesas);
    lerLado(conexao, Lado::Receber, conta, de, ate, e.receitas);
    return e;
}

std::shared_ptr<Conexao> conexaoAberta(Contexto &ctx)
{
    ConectarBD(ctx);
    const std::shared_ptr<Conexao> &c = ctx.estado->conexao;
    // The caller gets its own share of the pointer, so the connection object stays alive even if
    // the state is given another.
    return c && c->aberta() ? c : nullptr;
}

void recusarDigitacao(QComboBox *combo)
{
    combo->setEditable(false);
    // The combo is the parent of the filter and deletes it with itself.
    combo->installEventFilter(new FiltroSemDigitacao(combo));
}

} // namespace finvora
