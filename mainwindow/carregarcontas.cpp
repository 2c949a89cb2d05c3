#include "mainwindow/carregarcontas.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <iterator>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <limits>
#include <optional>
#include <string>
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

namespace {

/// Where a row goes in the order of the list's ORDER BY: the date column as BINARY orders it
/// (NULL, then numbers, then text by its bytes, then blobs), then the código.
struct ChaveOrdem
{
    quint8 classe = 0;  // 0 NULL, 1 number, 2 text, 3 blob
    double numero = 0;
    std::string bytes;  // a stored date fits in place, without an allocation
    qint64 codigo = 0;

    bool operator<(const ChaveOrdem &o) const
    {
        if (classe != o.classe)
            return classe < o.classe;
        if (classe == 1 && numero != o.numero)
            return numero < o.numero;
        if (classe >= 2)
            if (const int r = bytes.compare(o.bytes); r != 0)
                return r < 0;
        return codigo < o.codigo;
    }
};

} // namespace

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
    (pagar ? estado.rspagar : estado.rsreceber) = std::make_shared<Recordset>();

    // The rows come in stored order, each made into its list row as it is read, so no copy of
    // them is held on the side; they are put in the order of the statement's ORDER BY after.
    std::vector<LinhaLista> linhas;
    std::vector<ChaveOrdem> chaves;
    TotaisLista totais;
    try {
        Leitor l(estado.conexao, consulta.semOrdem, consulta.valores);
        // Nothing yields while the statement runs: a read left open would hold off the writes
        // of whatever the user does meanwhile.
        if (l.proxima()) {
            int k[std::size(CamposLancamento)];
            for (size_t i = 0; i < std::size(CamposLancamento); ++i)
                k[i] = l.indiceColuna(QString::fromLatin1(CamposLancamento[i]));
            const int colunaOrdem = k[consulta.campoOrdem];
            CamposLinhaUtf8 c;
            TextosRepetidos repetidos;
            do {
                const qint64 codigo = l.inteiro(k[0]);
                c.codigo = QString::fromLatin1(l.utf8(k[0]));
                c.data = l.utf8(k[1]);
                c.descricao = l.utf8(k[2]);
                c.documento = l.utf8(k[3]);
                c.parte = l.utf8(k[4]);
                c.vencimento = l.utf8(k[5]);
                c.valor = l.utf8(k[6]);
                c.pago = l.utf8(k[7]);
                c.moeda = l.utf8(k[8]);
                c.estatus = l.utf8(k[9]);
                c.origem = l.utf8(k[10]);
                c.informacoes = l.utf8(k[11]);
                ChaveOrdem chave;
                chave.codigo = codigo;
                if (l.nulo(colunaOrdem)) {
                    chave.classe = 0;
                } else if (l.ehTexto(colunaOrdem)) {
                    chave.classe = 2;
                    const QByteArrayView b = colunaOrdem == k[1] ? c.data : c.vencimento;
                    chave.bytes.assign(b.data(), size_t(b.size()));
                } else {
                    const QVariant v = l.valor(colunaOrdem);
                    if (v.typeId() == QMetaType::QByteArray) {
                        chave.classe = 3;
                        const QByteArray b = v.toByteArray();
                        chave.bytes.assign(b.constData(), size_t(b.size()));
                    } else {
                        chave.classe = 1;
                        chave.numero = v.toDouble();
                    }
                }
                linhas.push_back(linhaDaLista(c, totais, &repetidos));
                chaves.push_back(std::move(chave));
            } while (l.proxima());
        }
    } catch (const ErroBD &) {
        // The list stays empty and says so in its label; the loader reports nothing.
        linhas.clear();
        totais = TotaisLista();
    }
    (pagar ? estado.rspagar : estado.rsreceber)->Close();

    if (linhas.empty()) {
        if (rotulo)  // a message of ConectarBD may have let the window close
            rotulo->setText(textoTotais(lado, nullptr));
        return 0;
    }
    const int total = int(linhas.size());
    Progresso progresso(ctx, perfilPrincipal(lado).tituloProgresso.toString(), textoProgressoCarga());
    progresso.definirMaximo(total);  // yields once so the window paints
    if (!lista)
        return 0;  // the window was closed while the load yielded

    std::vector<int> ordem(linhas.size());
    for (size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = int(i);
    std::sort(ordem.begin(), ordem.end(), [&chaves](int a, int b) { return chaves[size_t(a)] < chaves[size_t(b)]; });
    std::vector<ChaveOrdem>().swap(chaves);
    std::vector<LinhaLista> ordenadas;
    ordenadas.reserve(linhas.size());
    for (int i : ordem)
        ordenadas.push_back(std::move(linhas[size_t(i)]));
    std::vector<LinhaLista>().swap(linhas);

    progresso.definir(total);
    if (!lista)
        return 0;
    lista->preencher(std::move(ordenadas));
#ifdef __GLIBC__
    // The read's pages, keys and first row order are freed: give that memory back to the system
    // instead of keeping it beside the rows the list holds.
    malloc_trim(0);
#endif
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
