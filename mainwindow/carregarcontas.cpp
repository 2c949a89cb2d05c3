#include "mainwindow/carregarcontas.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <iterator>
#include <vector>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "foundation/janelaprincipal.h"
#include "mainwindow/perfilprincipal.h"
#include "platform/bd.h"
#include "platform/listaview.h"

namespace finvora {

using namespace Qt::StringLiterals;

QString textoProgressoCarga()
{
    return u"Por favor aguarde enquanto o software carrega os dados, este processo pode demorar dependendo do "
           u"tamanho do banco de dados."_s;
}

int CarregarContas(Contexto &ctx, Lado lado, const FiltrosLista &filtros, ListaView &listaAlvo, QLabel &rotuloAlvo)
{
    const QPointer<ListaView> lista(&listaAlvo);
    const QPointer<QLabel> rotulo(&rotuloAlvo);
    EstadoPrograma &estado = *ctx.estado;
    const bool pagar = lado == Lado::Pagar;

    const ConsultaLista consulta = montarConsulta(lado, filtros, ctx.relogio.hoje());
    (pagar ? estado.sqlpagar : estado.sqlreceber) = consulta.sql;

    // The old rows go before the new ones are read: their memory is then free for the new ones.
    lista->limpar();
    ConectarBD(ctx);
    auto rs = std::make_shared<Recordset>();
    (pagar ? estado.rspagar : estado.rsreceber) = rs;
    bool aberto = false;
    try {
        rs->Open(consulta.sql, estado.conexao, consulta.valores);
        aberto = true;
    } catch (const ErroBD &) {
        // The list stays empty and says so in its label; the loader reports nothing.
    }

    const int total = aberto ? rs->RecordCount() : 0;
    if (total == 0) {
        if (rotulo)  // a message of ConectarBD may have let the window close
            rotulo->setText(textoTotais(lado, nullptr));
        rs->Close();
        return 0;
    }

    Progresso progresso(ctx, perfilPrincipal(lado).tituloProgresso.toString(), textoProgressoCarga());
    progresso.definirMaximo(total);  // yields once so the window paints

    std::vector<LinhaLista> linhas;
    linhas.reserve(size_t(total));
    TotaisLista totais;
    // Each column is found once by name; the rows are then read by place.
    int k[std::size(CamposLancamento)];
    for (size_t i = 0; i < std::size(CamposLancamento); ++i)
        k[i] = rs->indiceCampo(QString::fromLatin1(CamposLancamento[i]));
    // The fields are read as their stored bytes, without a text copy of each; a field that is
    // not stored text (a number) is read as text into its own holder.
    CamposLinhaUtf8 c;
    TextosRepetidos repetidos;
    QByteArray reserva[std::size(CamposLancamento)];
    const auto bytes = [&](int i) -> QByteArrayView {
        if (const std::optional<QByteArrayView> b = rs->utf8Na(k[i]))
            return *b;
        const QString t = rs->textoNa(k[i]);
        reserva[i] = t.isNull() ? QByteArray() : t.toUtf8();
        return reserva[i];
    };
    int linha = 0;
    for (rs->MoveFirst(); !rs->eof(); rs->MoveNext()) {
        // The bar follows every row; asking the clock for each of 100,000 rows would not pay.
        if ((++linha & 0x3F) == 0 || linha == total)
            progresso.definir(linha);
        c.codigo = rs->textoNa(k[0]);
        c.data = bytes(1);
        c.descricao = bytes(2);
        c.documento = bytes(3);
        c.parte = bytes(4);
        c.vencimento = bytes(5);
        c.valor = bytes(6);
        c.pago = bytes(7);
        c.moeda = bytes(8);
        c.estatus = bytes(9);
        c.origem = bytes(10);
        c.informacoes = bytes(11);
        linhas.push_back(linhaDaLista(c, totais, &repetidos));
    }
    // Every row has been taken out; the shared recordset need not keep a second copy of them.
    rs->Close();

    if (!lista)
        return 0;  // the window was closed while the load yielded
    lista->preencher(std::move(linhas));
    QCoreApplication::processEvents();
    progresso.concluir();
    if (!lista)
        return 0;
    lista->viewport()->update();
    if (rotulo)
        rotulo->setText(textoTotais(lado, &totais));
    return lista->numLinhas();
}

void CarregarContasPagar(Contexto &ctx)
{
    ctx.servicos.naPrincipal([](JanelaPrincipal &p) { p.CarregarContasPagar(); });
}

void CarregarContasReceber(Contexto &ctx)
{
    ctx.servicos.naPrincipal([](JanelaPrincipal &p) { p.CarregarContasReceber(); });
}

} // namespace finvora
