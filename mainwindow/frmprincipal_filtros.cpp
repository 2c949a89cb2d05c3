#include <QComboBox>
#include <algorithm>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/indicesfiltros.h"
#include "mainwindow/frmprincipal.h"
#include "mainwindow/persistenciafiltros.h"
#include "platform/bd.h"

namespace finvora {

using namespace Qt::StringLiterals;

void frmprincipal::CarregarDados()
{
    // Setting a box's text from here is not a choice: nothing reloads and nothing is stored.
    static constexpr std::pair<Lado, PapelFiltro> ordem[] = {
        {Lado::Receber, PapelFiltro::Banco}, {Lado::Receber, PapelFiltro::Estatus},
        {Lado::Receber, PapelFiltro::Centro}, {Lado::Receber, PapelFiltro::Parte},
        {Lado::Receber, PapelFiltro::Base},   {Lado::Pagar, PapelFiltro::Banco},
        {Lado::Pagar, PapelFiltro::Estatus},  {Lado::Pagar, PapelFiltro::Centro},
        {Lado::Pagar, PapelFiltro::Parte},    {Lado::Pagar, PapelFiltro::Base},
        {Lado::Pagar, PapelFiltro::Periodo},  {Lado::Receber, PapelFiltro::Periodo},
    };
    for (const auto &[lado, papel] : ordem) {
        QComboBox *caixa = caixaFiltro(lado, papel);
        caixa->setEditText(perfilPrincipal(lado).caixa(papel).opcao->ler(m_ctx.config));
    }
}

void frmprincipal::salvarFiltros(Lado lado)
{
    gravarFiltros(m_ctx.config, lado, filtrosAtuais(lado));
}

void frmprincipal::salvartudopagar() { salvarFiltros(Lado::Pagar); }
void frmprincipal::salvartudoreceber() { salvarFiltros(Lado::Receber); }

void frmprincipal::caixaFiltro_Click(Lado lado)
{
    carregarLista(lado);
    salvarFiltros(lado);
}

namespace {

/// The distinct values of a few columns of one table, as "SELECT DISTINCT col ... ORDER BY col"
/// under the collation gives them, without sorting every row through it: one pass in stored
/// order keeps each byte-distinct value once, then the few hundred values are ordered by the
/// rule and each group of values equal under it keeps the one met last, as the engine does.
/// Empty when a value is not text (a number): that column is then left to the engine.
class ValoresDistintos
{
public:
    void acrescentar(QByteArrayView v)
    {
        const auto i = m_vistos.find(std::string_view(v.data(), size_t(v.size())));
        if (i != m_vistos.end()) {
            i->second = ++m_contador;
            return;
        }
        m_valores.emplace_back(v.data(), size_t(v.size()));
        m_vistos.emplace(m_valores.back(), ++m_contador);
    }
    QStringList emOrdem() const
    {
        std::vector<const std::string *> ordem;
        ordem.reserve(m_valores.size());
        for (const std::string &v : m_valores)
            ordem.push_back(&v);
        const auto comparar = [](const std::string *a, const std::string *b) {
            return compararUtf8(QByteArrayView(a->data(), qsizetype(a->size())),
                                QByteArrayView(b->data(), qsizetype(b->size())));
        };
        // Equal under the rule: the one met last goes last.
        std::sort(ordem.begin(), ordem.end(), [&](const std::string *a, const std::string *b) {
            const int r = comparar(a, b);
            return r != 0 ? r < 0 : m_vistos.at(*a) < m_vistos.at(*b);
        });
        QStringList r;
        r.reserve(qsizetype(ordem.size()));
        for (size_t i = 0; i < ordem.size(); ++i)
            if (i + 1 == ordem.size() || comparar(ordem[i], ordem[i + 1]) != 0)
                r << QString::fromUtf8(ordem[i]->data(), qsizetype(ordem[i]->size()));
        return r;
    }

private:
    std::deque<std::string> m_valores;  // a deque never moves them
    std::unordered_map<std::string_view, qint64> m_vistos;  // each value and the row it was last met in
    qint64 m_contador = 0;
};

/// The same values found through the column's index, two seeks per value: the next group of
/// equal values after the last one, then the group's row stored last. Nothing when the index is
/// missing or a value cannot be sought again as it reads (not text, or not valid UTF-8).
std::optional<QStringList> distintosPeloIndice(const std::shared_ptr<Conexao> &conexao, const IndiceFiltro &indice)
{
    const QString c = QLatin1String(indice.coluna);
    const QString de = QLatin1String(indice.tabela) + u" INDEXED BY "_s + QLatin1String(indice.nome);
    try {
        Leitor primeiro(conexao, u"SELECT "_s + c + u" FROM "_s + de + u" WHERE "_s + c + u" IS NOT NULL ORDER BY "_s + c
                                     + u" LIMIT 1"_s);
        // Prepared once with a value in place, then run again for each value.
        Leitor ultimo(conexao, u"SELECT "_s + c + u" FROM "_s + de + u" WHERE "_s + c + u" = ? ORDER BY rowid DESC LIMIT 1"_s,
                      {QString()});
        Leitor seguinte(conexao, u"SELECT "_s + c + u" FROM "_s + de + u" WHERE "_s + c + u" > ? ORDER BY "_s + c
                                     + u" LIMIT 1"_s,
                        {QString()});
        QStringList r;
        const auto valido = [](const Leitor &l, QString &texto) {
            if (!l.ehTexto(0))
                return false;
            const QByteArrayView b = l.utf8(0);
            texto = QString::fromUtf8(b);
            return texto.toUtf8() == b;
        };
        if (!primeiro.proxima())
            return r;
        QString atual;
        if (!valido(primeiro, atual))
            return std::nullopt;
        for (;;) {
            ultimo.religar({atual});
            QString mostrado;
            if (!ultimo.proxima() || !valido(ultimo, mostrado))
                return std::nullopt;
            r << mostrado;
            seguinte.religar({atual});
            if (!seguinte.proxima())
                return r;
            QString proximo;
            if (!valido(seguinte, proximo) || compararTexto(proximo, atual) <= 0)
                return std::nullopt;
            atual = proximo;
        }
    } catch (const ErroBD &) {
        return std::nullopt;  // no such index: a file that could not get it
    }
}

QStringList distintosPeloMotor(const std::shared_ptr<Conexao> &conexao, const QString &coluna, const QString &tabela)
{
    QStringList valores;
    // Not by an index: the engine would then keep another of the values equal under the collation.
    Leitor l(conexao, u"SELECT DISTINCT "_s + coluna + u" FROM "_s + tabela + u" NOT INDEXED order by "_s + coluna
                          + u" ASC"_s);
    while (l.proxima())
        if (!l.nulo(0))
            valores << l.texto(0);
    return valores;
}

} // namespace

void frmprincipal::dadosLista(Lado lado)
{
    ConectarBD(m_ctx);
    EstadoPrograma &estado = *m_ctx.estado;
    std::shared_ptr<Recordset> &compartilhado = lado == Lado::Pagar ? estado.rspagar : estado.rsreceber;
    const QString tabela = perfil(lado).tabelaTexto();
    // The centres, the parties and the accounts that the stored entries name, in this order.
    const std::pair<PapelFiltro, QString> caixas[] = {{PapelFiltro::Centro, u"descricao"_s},
                                                      {PapelFiltro::Parte, perfil(lado).colunaParteTexto()},
                                                      {PapelFiltro::Banco, u"origem"_s}};
    constexpr int N = int(std::size(caixas));
    std::optional<QStringList> valores[N];
    bool todos = true;
    for (int i = 0; i < N; ++i) {
        if (const IndiceFiltro *indice = indiceFiltro(tabela, caixas[i].second); indice && estado.conexao->aberta())
            valores[i] = distintosPeloIndice(estado.conexao, *indice);
        todos = todos && valores[i].has_value();
    }
    // Without the indexes, one pass over the table for the three boxes.
    if (!todos) try {
        ValoresDistintos distintos[N];
        bool soTexto[N] = {true, true, true};
        Leitor l(estado.conexao, u"SELECT "_s + caixas[0].second + u", "_s + caixas[1].second + u", "_s
                                     + caixas[2].second + u" FROM "_s + tabela + u" ORDER BY rowid"_s);
        while (l.proxima())
            for (int i = 0; i < N; ++i) {
                if (!soTexto[i] || l.nulo(i))
                    continue;
                if (l.ehTexto(i))
                    distintos[i].acrescentar(l.utf8(i));
                else
                    soTexto[i] = false;
            }
        for (int i = 0; i < N; ++i)
            if (soTexto[i] && !valores[i])
                valores[i] = distintos[i].emOrdem();
    } catch (const ErroBD &) {
        // Each box then asks on its own below.
    }
    for (int i = 0; i < N; ++i) {
        const auto &[papel, coluna] = caixas[i];
        QComboBox *caixa = caixaFiltro(lado, papel);
        compartilhado = std::make_shared<Recordset>();
        const QString texto = caixa->currentText();
        if (!valores[i]) {
            try {
                valores[i] = distintosPeloMotor(estado.conexao, coluna, tabela);
            } catch (const ErroBD &) {
                // A statement that cannot run adds no values: the box keeps its leading item and text.
                valores[i] = QStringList();
            }
        }
        const QSignalBlocker bloqueio(caixa);
        caixa->clear();
        caixa->addItem(perfilPrincipal(lado).caixa(papel).itemTodos());
        caixa->addItems(*valores[i]);
        caixa->setEditText(texto);
    }
    if (compartilhado)
        compartilhado->Close();
}

void frmprincipal::dadospagar() { dadosLista(Lado::Pagar); }
void frmprincipal::dadosreceber() { dadosLista(Lado::Receber); }

} // namespace finvora
