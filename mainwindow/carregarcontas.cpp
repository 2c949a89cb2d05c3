#include "mainwindow/carregarcontas.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <deque>
#include <cstring>
#include <string_view>
#include <future>
#include <memory>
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
/// (NULL, then numbers, then text by its bytes, then blobs), then the código. A stored date
/// fits in place; a longer text keeps its bytes beside.
struct ChaveOrdem
{
    static constexpr int EmLugar = 15;
    quint8 classe = 0;  // 0 NULL, 1 number, 2 text, 3 blob
    quint8 tamanho = 0;  // bytes in `curta`; EmLugar + 1: the bytes are in `longa`
    char curta[EmLugar] = {};
    double numero = 0;
    qint64 codigo = 0;
    std::shared_ptr<const std::string> longa;

    void definirBytes(QByteArrayView b)
    {
        if (b.size() <= EmLugar) {
            tamanho = quint8(b.size());
            if (b.size())
                std::memcpy(curta, b.data(), size_t(b.size()));
        } else {
            tamanho = EmLugar + 1;
            longa = std::make_shared<const std::string>(b.data(), size_t(b.size()));
        }
    }
    std::string_view bytes() const
    {
        return tamanho <= EmLugar ? std::string_view(curta, tamanho) : std::string_view(*longa);
    }
    bool operator<(const ChaveOrdem &o) const
    {
        if (classe != o.classe)
            return classe < o.classe;
        if (classe == 1 && numero != o.numero)
            return numero < o.numero;
        if (classe >= 2)
            if (const int r = bytes().compare(o.bytes()); r != 0)
                return r < 0;
        return codigo < o.codigo;
    }
};

constexpr int NumCampos = int(std::size(CamposLancamento));

/// Rows read but not yet made into list rows: their fields' bytes one after another.
struct BlocoLido
{
    std::vector<char> bytes;
    std::vector<qint32> inicio;  // NumCampos per row: where the field starts in bytes, -1 for NULL
    std::vector<qint32> tamanho;
    int linhas = 0;
};

struct BlocoPronto
{
    std::vector<LinhaLista> linhas;
    TotaisLista totais;
};

/// Makes the list rows of a block, on a thread of its own while the next rows are read.
BlocoPronto montarBloco(const BlocoLido &b)
{
    BlocoPronto r;
    r.linhas.reserve(size_t(b.linhas));
    TextosRepetidos repetidos;
    CamposLinhaUtf8 c;
    QByteArrayView *campos[] = {nullptr,        &c.data,  &c.descricao, &c.documento, &c.parte,  &c.vencimento,
                                &c.valor,       &c.pago,  &c.moeda,     &c.estatus,   &c.origem, &c.informacoes};
    for (int l = 0; l < b.linhas; ++l) {
        const size_t base = size_t(l) * NumCampos;
        const auto campo = [&](int i) -> QByteArrayView {
            const qint32 inicio = b.inicio[base + size_t(i)];
            if (inicio < 0)
                return {};
            const qint32 n = b.tamanho[base + size_t(i)];
            return n ? QByteArrayView(b.bytes.data() + inicio, n) : QByteArrayView("", 0);
        };
        const QByteArrayView codigo = campo(0);
        c.codigo = codigo.isNull() ? QString() : QString::fromLatin1(codigo);
        for (int i = 1; i < NumCampos; ++i)
            *campos[i] = campo(i);
        r.linhas.push_back(linhaDaLista(c, r.totais, &repetidos));
    }
    return r;
}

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

    // The rows come in stored order and are made into list rows block by block on other
    // threads while the next ones are read; each block's copy of the fields goes as soon as its
    // rows are made. They are put in the order of the statement's ORDER BY after.
    constexpr int LinhasPorBloco = 8192;
    constexpr size_t BlocosEmCurso = 4;
    std::deque<std::future<BlocoPronto>> blocos;
    std::vector<LinhaLista> linhas;
    std::vector<ChaveOrdem> chaves;
    TotaisLista totais;
    const auto juntar = [&linhas, &totais](std::future<BlocoPronto> &f) {
        BlocoPronto b = f.get();
        std::move(b.linhas.begin(), b.linhas.end(), std::back_inserter(linhas));
        totais.linhas += b.totais.linhas;
        totais.total += b.totais.total;
        totais.pago += b.totais.pago;
        totais.pendente += b.totais.pendente;
    };
    try {
        Leitor l(estado.conexao, consulta.semOrdem, consulta.valores);
        // Nothing yields while the statement runs: a read left open would hold off the writes
        // of whatever the user does meanwhile.
        if (l.proxima()) {
            int k[NumCampos];
            for (int i = 0; i < NumCampos; ++i)
                k[i] = l.indiceColuna(QString::fromLatin1(CamposLancamento[i]));
            const int colunaOrdem = k[consulta.campoOrdem];
            const auto novoBloco = [] {
                auto b = std::make_shared<BlocoLido>();
                b->bytes.reserve(size_t(LinhasPorBloco) * 160);
                b->inicio.reserve(size_t(LinhasPorBloco) * NumCampos);
                b->tamanho.reserve(size_t(LinhasPorBloco) * NumCampos);
                return b;
            };
            auto bloco = novoBloco();
            const auto despachar = [&](std::shared_ptr<BlocoLido> b) {
                // A few blocks at a time: the copies of read fields never pile up.
                if (blocos.size() >= BlocosEmCurso) {
                    juntar(blocos.front());
                    blocos.pop_front();
                }
                blocos.push_back(std::async(std::launch::async, [b] { return montarBloco(*b); }));
            };
            do {
                BlocoLido &b = *bloco;
                for (int i = 0; i < NumCampos; ++i) {
                    const QByteArrayView v = l.utf8(k[i]);
                    b.inicio.push_back(v.isNull() ? -1 : qint32(b.bytes.size()));
                    b.tamanho.push_back(qint32(v.size()));
                    b.bytes.insert(b.bytes.end(), v.begin(), v.end());
                }
                ++b.linhas;
                ChaveOrdem chave;
                chave.codigo = l.inteiro(k[0]);
                if (l.nulo(colunaOrdem)) {
                    chave.classe = 0;
                } else if (l.ehTexto(colunaOrdem)) {
                    chave.classe = 2;
                    chave.definirBytes(l.utf8(colunaOrdem));
                } else {
                    const QVariant v = l.valor(colunaOrdem);
                    if (v.typeId() == QMetaType::QByteArray) {
                        chave.classe = 3;
                        chave.definirBytes(v.toByteArray());
                    } else {
                        chave.classe = 1;
                        chave.numero = v.toDouble();
                    }
                }
                chaves.push_back(std::move(chave));
                if (b.linhas == LinhasPorBloco) {
                    despachar(std::move(bloco));
                    bloco = novoBloco();
                }
            } while (l.proxima());
            if (bloco->linhas > 0)
                despachar(std::move(bloco));
        }
        for (std::future<BlocoPronto> &f : blocos)
            juntar(f);
        blocos.clear();
    } catch (const ErroBD &) {
        // The list stays empty and says so in its label; the loader reports nothing.
        for (std::future<BlocoPronto> &f : blocos)
            if (f.valid())
                f.wait();
        linhas.clear();
        chaves.clear();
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
