/*
 * Fills the report window with the whole register of clients or suppliers, sorted by name. The
 * rows are read completely into memory before the list receives them, so a database error never
 * leaves it half filled. Both public entry points run the same routine and differ only in the side
 * they pass.
 */
#include "parties/listagens.h"

#include <QLabel>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/frmrelatorio.h"
#include "parties/frmlistaparte.h"
#include "parties/gravacaoparte.h"
#include "parties/perfilparte.h"
#include "platform/bd.h"
#include "platform/listaview.h"

namespace finvora {

using namespace Qt::StringLiterals;

void listarPartes(Contexto &ctx, Lado lado)
{
    const PerfilParte &p = perfilParte(lado);
    const bool clientes = lado == Lado::Receber;
    frmrelatorio *relatorio = nullptr;
    ListaView *lista = nullptr;
    // Called at one of two moments. For suppliers the report window opens before the query and so
    // also stands behind an error or the empty-register message; for clients it opens only once
    // there are rows to show.
    auto preparar = [&] {
        relatorio = ctx.mostrar<frmrelatorio>();
        lista = relatorio->iniciarLista(clientes ? frmrelatorio::Lista::Clientes : frmrelatorio::Lista::Fornecedores);
        relatorio->setWindowTitle(u"Relatório de "_s + p.plural);
        relatorio->lbltipo->setText(p.plural.toString().toUpper());
        relatorio->lblsubtitulo->setText(QString(25, u'.'));
    };
    if (!clientes)
        preparar();

    std::vector<LinhaLista> linhas;
    try {
        const auto conexao = conexaoDoTrabalho(ctx);
        Recordset rs;
        rs.Open(u"SELECT * FROM "_s + p.tabelaTexto() + u" ORDER BY nome"_s, conexao);
        linhas.reserve(size_t(rs.RecordCount()));
        // Built once, after the recordset is open, so the fields are looked up a single time for
        // all rows.
        const LeitorParte leitor(rs);
        for (; !rs.eof(); rs.MoveNext()) {
            LinhaLista l;
            l.textos = celulasParte(leitor.ler(rs), false);
            linhas.push_back(std::move(l));
        }
    } catch (const ErroBD &e) {
        ctx.interacao.erro(e.descricao());
        return;
    }

    if (linhas.empty()) {
        if (clientes)
            ctx.interacao.mensagem(u"Nenhum cliente cadastrado!"_s, u"Info"_s, Botoes::Ok, Icone::Exclamacao);
        else
            ctx.interacao.mensagem(
                u"Não há nenhum fornecedor cadastrado no banco de dados! para cadastrar um fornecedor clique no "
                u"menu principal e depois em cadastro de fornecedor."_s,
                u"Fornecedor"_s, Botoes::Ok, Icone::Exclamacao);
        return;
    }
    if (clientes)
        preparar();
    // Counted before the move on the next line, which gives the rows away.
    const qsizetype n = qsizetype(linhas.size());
    lista->preencher(std::move(linhas));
    relatorio->lblgeral->setText(u"Total de "_s + p.plural + u" cadastrados: "_s + QString::number(n) + u" "_s
                                 + p.plural + u" cadastrados no banco de dados"_s);
}

void retcliente(Contexto &ctx)
{
    listarPartes(ctx, Lado::Receber);
}

void retfornecedor(Contexto &ctx)
{
    listarPartes(ctx, Lado::Pagar);
}

} // namespace finvora
