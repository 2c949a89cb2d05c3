#include "foundation/janelalista.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QProgressBar>
#include <QResizeEvent>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "platform/listaview.h"

namespace finvora {

using namespace Qt::StringLiterals;

JanelaLista::JanelaLista(Contexto &ctx, QWidget *parent, LocalChave local, int bandaTwips)
    : QWidget(parent, Qt::Window), m_ctx(ctx), m_local(local), m_banda(bandaTwips)
{
    lbltopo = new QLabel(this);
    lbltopo->setObjectName(u"lbltopo"_s);
    lbltopo->setAutoFillBackground(true);
    QPalette p = lbltopo->palette();
    p.setColor(QPalette::Window, QColor(0xFF, 0xE0, 0xC0));  // &HC0E0FF
    lbltopo->setPalette(p);
    QFont f = lbltopo->font();
    f.setBold(true);
    lbltopo->setFont(f);
    lbltopo->setGeometry(0, ListaView::twipsParaPixels(600), width(), ListaView::twipsParaPixels(345));

    barraprogresso = new QProgressBar(this);
    barraprogresso->setObjectName(u"barraprogresso"_s);
    barraprogresso->hide();
    m_relatorios.Progresbar(barraprogresso);
}

JanelaLista::~JanelaLista() = default;

void JanelaLista::definirLista(ListaView *lista)
{
    m_lista = lista;
    ligarAtalhos(lista);
}

QString JanelaLista::chaveSelecionada() const
{
    if (!m_lista)
        return {};
    const int linha = m_lista->linhaSelecionada();
    if (linha < 0)
        return {};
    return m_local == LocalChave::Coluna0 ? m_lista->texto(linha, 0) : m_lista->linha(linha).chave;
}

bool JanelaLista::carregarConsulta(const QString &sql, const Valores &valores,
                                   const std::function<LinhaLista(const Recordset &rs)> &linha,
                                   const QString &titulo)
{
    m_lista->limpar();
    try {
        ConectarBD(m_ctx);
        const auto conexao = m_ctx.estado->conexao;
        if (!conexao)
            throw ErroBD(u"A operação não é permitida quando o objeto está fechado."_s);
        Recordset rs;
        rs.Open(sql, conexao, valores);
        std::vector<LinhaLista> linhas;
        linhas.reserve(size_t(rs.RecordCount()));
        for (; !rs.eof(); rs.MoveNext())
            linhas.push_back(linha(rs));
        m_lista->preencher(std::move(linhas));
    } catch (const ErroBD &e) {
        m_ctx.interacao.erro(e.descricao());
        return false;
    }
    lbltopo->setText(titulo);
    return true;
}

QString JanelaLista::perguntaRemover() const
{
    return u"Tem certeza que deseja remover o item selecionado do banco de dados?"_s;
}

void JanelaLista::remover()
{
    if (!m_lista || m_lista->numLinhas() == 0)
        return;
    const QString chave = chaveSelecionada();
    if (chave.isEmpty())
        return;
    if (m_ctx.interacao.mensagem(perguntaRemover(), u"Remover"_s, Botoes::SimNao, Icone::Pergunta) != Resposta::Sim)
        return;
    try {
        // The last task may have closed the connection: open it when it is not open.
        if (!m_ctx.estado->conexao || !m_ctx.estado->conexao->aberta())
            ConectarBD(m_ctx);
        const auto conexao = m_ctx.estado->conexao;
        if (!conexao || !conexao->aberta())
            throw ErroBD(u"A operação não é permitida quando o objeto está fechado."_s);
        if (excluir(*conexao, chave) != 1)
            throw ErroBD(u"o cadastro não foi encontrado"_s);
    } catch (const ErroBD &e) {
        m_ctx.interacao.erroAo(u"ao tentar remover os dados"_s, e.descricao());
    }
    Carregartudo();
}

void JanelaLista::atalhos(int tecla)
{
    switch (tecla) {
    case Qt::Key_A: adicionar(); break;
    case Qt::Key_E: editar(); break;
    case Qt::Key_R: remover(); break;
    case Qt::Key_I: Imprimir(); break;
    case Qt::Key_S: HTML(); break;
    case Qt::Key_T: txt(); break;
    default: atalhoProprio(tecla); break;
    }
}

void JanelaLista::ligarAtalhos(QWidget *controle)
{
    if (!controle || m_atalhos.contains(controle))
        return;
    m_atalhos.insert(controle);
    controle->installEventFilter(this);
}

void JanelaLista::recusarDigitacao(QComboBox *combo)
{
    combo->setEditable(false);
    m_semDigitacao.insert(combo);
    combo->installEventFilter(this);
}

bool JanelaLista::eventFilter(QObject *alvo, QEvent *evento)
{
    if (evento->type() == QEvent::KeyPress) {
        auto *k = static_cast<QKeyEvent *>(evento);
        const int t = k->key();
        const bool soAlt = k->modifiers() == Qt::AltModifier && t != Qt::Key_Alt && t != Qt::Key_AltGr;
        if (soAlt && m_atalhos.contains(alvo)) {
            atalhos(t);
            return true;
        }
        // A choice combo refuses characters (its keyboard search would change the choice);
        // arrow keys still move through its list.
        if (m_semDigitacao.contains(alvo) && !k->text().isEmpty() && k->text()[0].isPrint()
            && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            return true;
    }
    return QWidget::eventFilter(alvo, evento);
}

void JanelaLista::resizeEvent(QResizeEvent *evento)
{
    QWidget::resizeEvent(evento);
    const int largura = evento->size().width();
    lbltopo->resize(largura, lbltopo->height());
    if (m_lista) {
        const int altura = evento->size().height() - ListaView::twipsParaPixels(m_banda);
        // A window too small for the list leaves the list at its height.
        m_lista->resize(largura, altura > 0 ? altura : m_lista->height());
    }
    ajustarLayout();
}

} // namespace finvora
