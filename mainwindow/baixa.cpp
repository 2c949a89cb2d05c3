/*
 * Settles the selected payable or receivable: the selected row yields a code, the code opens the
 * stored entry, and a Yes writes status and date through that same recordset. The recordset is
 * placed in the program state before it is opened, and it is read before the question, so an entry
 * already gone is not asked about. The lists are reloaded only after a write or when the entry has
 * vanished.
 */
#include "mainwindow/baixa.h"

#include "core/datas.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/janelaprincipal.h"
#include "platform/bd.h"

namespace finvora {

using namespace Qt::StringLiterals;

QString perguntaBaixa(Lado lado)
{
    return lado == Lado::Pagar ? u"Deseja efetuar uma baixa para está despesa?"_s
                               : u"Deseja efetuar uma baixa para está receita?"_s;
}

ResultadoBaixa EfetuarBaixa(Contexto &ctx, Lado lado)
{
    JanelaPrincipal *principal = ctx.servicos.principal;
    if (!principal)
        return ResultadoBaixa::SemLinha;
    const ListaPrincipal lista = lado == Lado::Pagar ? ListaPrincipal::Pagar : ListaPrincipal::Receber;
    const int linha = principal->linhaSelecionada(lista);
    if (principal->linhas(lista) == 0 || linha < 0)
        return ResultadoBaixa::SemLinha;
    bool numero = false;
    // Column 0 holds the código; text that is not a whole number counts as no selection, before
    // the database is touched.
    const qint64 codigo = principal->textoLinha(lista, linha, 0).toLongLong(&numero);
    if (!numero)
        return ResultadoBaixa::SemLinha;

    const auto recarregar = [&ctx, lado] {
        // The question may have let the main window close.
        ctx.servicos.naPrincipal([lado](JanelaPrincipal &p) {
            if (lado == Lado::Pagar)
                p.CarregarContasPagar();
            else
                p.CarregarContasReceber();
            p.CarregarCaixasBancos();
        });
    };

    EstadoPrograma &estado = *ctx.estado;
    ConectarBD(ctx);
    // The local pointer keeps this recordset alive even if a reload replaces the one in the state
    // while the question is open.
    auto rs = std::make_shared<Recordset>();
    (lado == Lado::Pagar ? estado.rspagar : estado.rsreceber) = rs;
    try {
        rs->Open(u"SELECT * FROM "_s + perfil(lado).tabelaTexto() + u" WHERE \"código\" = ?"_s, estado.conexao,
                 {codigo}, Trava::Otimista);
    } catch (const ErroBD &e) {
        ctx.interacao.erro(e.descricao());
        return ResultadoBaixa::Falhou;
    }
    if (rs->eof()) {
        // Removed since the list was filled: show the list as it is now instead of asking.
        recarregar();
        return ResultadoBaixa::Inexistente;
    }

    if (ctx.interacao.mensagem(perguntaBaixa(lado), u"Efetuar baixa"_s, Botoes::SimNao, Icone::Pergunta)
        != Resposta::Sim)
        return ResultadoBaixa::Recusada;

    try {
        rs->definir(u"estatus"_s, u"Concluído"_s);
        rs->definir(u"vencimento"_s, dataParaGravar(ctx.relogio.hoje()));
        rs->Update();
    } catch (const ErroBD &e) {
        // Drops the pending values, which would otherwise stay in the recordset the state still
        // shares.
        rs->CancelUpdate();
        ctx.interacao.erro(e.descricao());
        return ResultadoBaixa::Falhou;
    }
    recarregar();
    return ResultadoBaixa::Efetuada;
}

} // namespace finvora
