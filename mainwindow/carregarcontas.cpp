#include "mainwindow/carregarcontas.h"

#include <QLabel>
#include <QPointer>
#include <algorithm>
#include <cstring>
#include <string_view>
#include <memory>
#ifdef __GLIBC__
#include <malloc.h>
#endif
#include <iterator>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "foundation/bancodanificado.h"
#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/frmcarregando.h"
#include "foundation/janelaprincipal.h"
#include "mainwindow/perfilprincipal.h"
#include "platform/bd.h"
#include "platform/leituraempartes.h"
#include "platform/linhasbytes.h"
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

/// The same order for the usual case, every key a text of at most ChaveOrdem::EmLugar bytes (a
/// stored date): the bytes in two big-endian words with the length in the last byte, so the
/// words compare as the bytes do, and a shorter text that starts another comes first.
struct ChaveCurta
{
    quint64 alto = 0;
    quint64 baixo = 0;
    qint64 codigo = 0;
    qint32 linha = 0;

    static std::optional<ChaveCurta> de(const ChaveOrdem &c, qint32 linha)
    {
        if (c.classe != 2 || c.tamanho > ChaveOrdem::EmLugar)
            return std::nullopt;
        unsigned char b[16] = {};
        std::memcpy(b, c.curta, c.tamanho);
        b[15] = c.tamanho;
        ChaveCurta k;
        for (int i = 0; i < 8; ++i) {
            k.alto = (k.alto << 8) | b[i];
            k.baixo = (k.baixo << 8) | b[8 + i];
        }
        k.codigo = c.codigo;
        k.linha = linha;
        return k;
    }
    bool operator<(const ChaveCurta &o) const
    {
        if (alto != o.alto)
            return alto < o.alto;
        if (baixo != o.baixo)
            return baixo < o.baixo;
        return codigo < o.codigo;
    }
};

/// The general keys of rows kept as short keys: key `k` goes to place `k.linha`.
std::vector<ChaveOrdem> chavesDasCurtas(const std::vector<ChaveCurta> &curtas)
{
    std::vector<ChaveOrdem> chaves(curtas.size());
    for (const ChaveCurta &k : curtas) {
        unsigned char b[16];
        for (int i = 0; i < 8; ++i) {
            b[i] = uchar(k.alto >> (56 - 8 * i));
            b[8 + i] = uchar(k.baixo >> (56 - 8 * i));
        }
        ChaveOrdem &c = chaves[size_t(k.linha)];
        c.classe = 2;
        c.tamanho = b[15];
        std::memcpy(c.curta, b, c.tamanho);
        c.codigo = k.codigo;
    }
    return chaves;
}

/// The stored rows in the order of the keys, whatever keys they are.
std::vector<qint32> ordemDasChaves(const std::vector<ChaveOrdem> &chaves)
{
    std::vector<qint32> ordem(chaves.size());
    for (size_t i = 0; i < ordem.size(); ++i)
        ordem[i] = qint32(i);
    std::sort(ordem.begin(), ordem.end(),
              [&chaves](qint32 a, qint32 b) { return chaves[size_t(a)] < chaves[size_t(b)]; });
    return ordem;
}

/// The rows of several parts in the order of their keys, each part's short keys already in
/// order (`linha` counts from the part's first row): part after part, the rows are numbered
/// as they are joined.
std::vector<qint32> intercalar(std::vector<std::vector<ChaveCurta>> &partes)
{
    size_t total = 0;
    qint32 primeira = 0;
    for (std::vector<ChaveCurta> &p : partes) {
        for (ChaveCurta &k : p)
            k.linha += primeira;
        primeira += qint32(p.size());
        total += p.size();
    }
    std::vector<qint32> ordem;
    ordem.reserve(total);
    std::vector<size_t> pos(partes.size(), 0);
    while (ordem.size() < total) {
        int menor = -1;
        for (int p = 0; p < int(partes.size()); ++p)
            if (pos[size_t(p)] < partes[size_t(p)].size()
                && (menor < 0 || partes[size_t(p)][pos[size_t(p)]] < partes[size_t(menor)][pos[size_t(menor)]]))
                menor = p;
        ordem.push_back(partes[size_t(menor)][pos[size_t(menor)]++].linha);
    }
    return ordem;
}

constexpr int NumCampos = int(std::size(CamposLancamento));

/// The rows of an entry list as they were read, kept as their fields' bytes: a cell is made
/// when it is shown, by the same rule that makes a whole row, so it reads exactly as that row
/// would; the key is the code, read without making the row.
std::unique_ptr<LinhasBytes> linhasLancamento()
{
    const auto fazer = [](const QByteArrayView *campos) {
        CamposLinhaUtf8 c;
        QByteArrayView *destino[] = {nullptr,   &c.data, &c.descricao, &c.documento, &c.parte,  &c.vencimento,
                                     &c.valor,  &c.pago, &c.moeda,     &c.estatus,   &c.origem, &c.informacoes};
        c.codigo = campos[0].isNull() ? QString() : QString::fromLatin1(campos[0]);
        for (int i = 1; i < NumCampos; ++i)
            *destino[i] = campos[i];
        TotaisLista semUso;
        return linhaDaLista(c, semUso);
    };
    const auto chave = [](const QByteArrayView *campos) {
        return campos[0].isNull() ? QString() : QString::fromLatin1(campos[0]);
    };
    return std::make_unique<LinhasBytes>(NumCampos, fazer, LinhasBytes::Tamanhos(), chave);
}

/// What one part of a load read: its rows, their keys of order and its totals.
struct ParteLida
{
    std::unique_ptr<LinhasBytes> linhas = linhasLancamento();
    std::optional<std::vector<ChaveCurta>> curtas;  // the keys in order, when all are short
    std::vector<ChaveOrdem> chaves;                 // else the keys of the rows as read
    TotaisLista totais;
    /// The keys of the rows as read, whichever way they are kept.
    std::vector<ChaveOrdem> chavesGerais() { return curtas ? chavesDasCurtas(*curtas) : std::move(chaves); }
};

/// Reads the rows of one part (afresh when it is read again).
void lerParte(Leitor &l, int campoOrdem, ParteLida &parte)
{
    parte = ParteLida();
    if (!l.proxima())
        return;
    int k[NumCampos];
    for (int i = 0; i < NumCampos; ++i)
        k[i] = l.indiceColuna(QString::fromLatin1(CamposLancamento[i]));
    const int colunaOrdem = k[campoOrdem];
    enum { Valor = 6, Pago = 7, Estatus = 9 };
    QByteArrayView campos[NumCampos];
    std::optional<std::vector<ChaveCurta>> curtas(std::in_place);
    do {
        for (int i = 0; i < NumCampos; ++i)
            campos[i] = l.utf8(k[i]);
        parte.linhas->acrescentar(campos);
        const QByteArrayView estatus = campos[Estatus];
        parte.totais.somar(bytes::lerValor(campos[Valor]), bytes::lerPago(campos[Pago]),
                           std::string_view(estatus.data(), size_t(estatus.size())) == "Pendente");
        ChaveOrdem chave;
        chave.codigo = l.inteiro(k[0]);
        const QByteArrayView valorOrdem = campos[campoOrdem];
        if (valorOrdem.isNull()) {
            chave.classe = 0;
        } else if (l.ehTexto(colunaOrdem)) {
            chave.classe = 2;
            chave.definirBytes(valorOrdem);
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
        // Only the short form is kept while every key has one (the usual case); the first that
        // has not turns the part to the general form.
        if (curtas) {
            if (const auto k = ChaveCurta::de(chave, qint32(curtas->size()))) {
                curtas->push_back(*k);
                continue;
            }
            parte.chaves = chavesDasCurtas(*curtas);
            curtas.reset();
        }
        parte.chaves.push_back(std::move(chave));
    } while (l.proxima());
    // Each part puts its own rows in order where it read them; the parts are then interleaved.
    if (curtas) {
        std::sort(curtas->begin(), curtas->end());
        parte.curtas = std::move(curtas);
    }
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

    // The rows come in stored order, a large table in parts read side by side, and are kept
    // as their fields' bytes; the list makes the cells it shows. They are put in the order of
    // the statement's ORDER BY after.
    std::vector<ParteLida> partes;
    try {
        LeituraEmPartes leitura(estado.conexao, ChaveBanco::doPrograma(), consulta.tabela, consulta.semOrdem,
                                consulta.semOrdemFaixa, consulta.valores);
        partes.resize(size_t(leitura.partes()));
        // Nothing yields while the statement runs: a read left open would hold off the writes
        // of whatever the user does meanwhile.
        leitura.ler([&](Leitor &l, int p) { lerParte(l, consulta.campoOrdem, partes[size_t(p)]); });
    } catch (const ErroBD &e) {
        // The list stays empty and says so in its label; the loader reports nothing, except a
        // damaged file: an empty list would hide it, and new entries would vanish into it.
        partes.clear();
        avisarSeDanificado(ctx, e);
    }
    auto linhas = linhasLancamento();
    std::vector<qint32> ordem;
    TotaisLista totais;
    if (!partes.empty()) {
        size_t lidas = 0;
        bool curtas = true;
        for (const ParteLida &p : partes) {
            lidas += size_t(p.linhas->lidas());
            curtas = curtas && p.curtas;
        }
        if (partes.size() == 1)
            linhas = std::move(partes[0].linhas);
        else
            linhas->reservar(int(lidas));
        std::vector<ChaveOrdem> chaves;
        std::vector<std::vector<ChaveCurta>> ordenadas;
        if (!curtas)
            chaves.reserve(lidas);
        // Each part's memory goes as soon as its rows and keys are taken.
        for (ParteLida &p : partes) {
            if (p.linhas) {
                linhas->juntar(std::move(*p.linhas));
                p.linhas.reset();
            }
            if (curtas) {
                ordenadas.push_back(std::move(*p.curtas));
            } else {
                std::vector<ChaveOrdem> daParte = p.chavesGerais();
                std::move(daParte.begin(), daParte.end(), std::back_inserter(chaves));
            }
            p.curtas.reset();
            std::vector<ChaveOrdem>().swap(p.chaves);
            totais.juntar(p.totais);
        }
        std::vector<ParteLida>().swap(partes);
        ordem = curtas ? intercalar(ordenadas) : ordemDasChaves(chaves);
    }
    (pagar ? estado.rspagar : estado.rsreceber)->Close();

    if (linhas->lidas() == 0) {
        if (rotulo)  // a message of ConectarBD may have let the window close
            rotulo->setText(textoTotais(lado, nullptr));
        return 0;
    }
    const int total = int(linhas->lidas());
    Progresso progresso(ctx, perfilPrincipal(lado).tituloProgresso.toString(), textoProgressoCarga());
    progresso.definirMaximo(total);  // yields once so the window paints
    if (!lista)
        return 0;  // the window was closed while the load yielded

    linhas->ordenar(std::move(ordem));

    progresso.definir(total);
    if (!lista)
        return 0;
    lista->preencher(std::move(linhas));
#ifdef __GLIBC__
    // The read's pages, keys and first row order are freed: give that memory back to the system
    // instead of keeping it beside the rows the list holds.
    malloc_trim(0);
#endif
    Progresso::ceder();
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
