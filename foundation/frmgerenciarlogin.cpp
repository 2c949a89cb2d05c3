/*
 * Keeps the rows of the login table and the start-up flag in login_inicia. Picking a name in the
 * list loads that user into the boxes and records the key in m_selecionado, which a later update
 * writes to. The work on the tables starts with conectar, catches ErroBD, and after a change to
 * the users refills the list from the table. Because signals of the list and the check box start
 * database work, code that sets these widgets itself blocks their signals first.
 */
#include "foundation/frmgerenciarlogin.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "foundation/conectarbd.h"
#include "foundation/contexto.h"
#include "foundation/janelalogin.h"
#include "foundation/verificacaologin.h"
#include "platform/bd.h"

namespace finvora {

namespace {

const QString TituloLogin = QStringLiteral("Login");
const QString TituloErro = QStringLiteral("Erro");

QString tituloAplicacao()
{
    // An empty application name falls back to "Finvora", so the removal question has a title.
    const QString t = QCoreApplication::applicationName();
    return t.isEmpty() ? QStringLiteral("Finvora") : t;
}

} // namespace

std::shared_ptr<Conexao> frmgerenciarlogin::conectar()
{
    // Every piece of work opens the connection anew: the last command anywhere in the program
    // may have closed it (removing an entry does).
    ConectarBD(m_ctx);
    const std::shared_ptr<Conexao> &c = m_ctx.estado->conexao;
    // The pointer can be set while the connection is closed, so both are tested. The caller
    // receives its own shared_ptr, which keeps the object alive for the rest of its work even if
    // the program's state is given another one.
    return c && c->aberta() ? c : nullptr;  // when null, ConectarBD has told the user
}

frmgerenciarlogin::frmgerenciarlogin(Contexto &ctx, QWidget *parent) : QWidget(parent, Qt::Window), m_ctx(ctx)
{
    setObjectName(QStringLiteral("frmgerenciarlogin"));
    setWindowTitle(QStringLiteral("Gerenciador de Login"));
    auto nomear = [](QWidget *w, const char *nome) { w->setObjectName(QString::fromLatin1(nome)); };

    Label1 = new QLabel(QStringLiteral(" ..:: Usuários do sistema"), this);
    nomear(Label1, "Label1");
    lstusuarios = new QListWidget(this);
    nomear(lstusuarios, "lstusuarios");
    Label1->setBuddy(lstusuarios);
    Label2 = new QLabel(QStringLiteral(" ..:: Dados do usuário"), this);
    nomear(Label2, "Label2");
    Label3 = new QLabel(QStringLiteral("Código do usuário:"), this);
    nomear(Label3, "Label3");
    txtcodigo = new QLineEdit(this);
    nomear(txtcodigo, "txtcodigo");
    txtcodigo->setReadOnly(true);
    Label4 = new QLabel(QStringLiteral("Nome do Usuário"), this);
    nomear(Label4, "Label4");
    txtusuario = new QLineEdit(this);
    nomear(txtusuario, "txtusuario");
    Label5 = new QLabel(QStringLiteral("Senha do usuário"), this);
    nomear(Label5, "Label5");
    txtsenha = new QLineEdit(this);
    nomear(txtsenha, "txtsenha");
    caixaDeSenha(txtsenha);
    Label3->setBuddy(txtcodigo);
    Label4->setBuddy(txtusuario);
    Label5->setBuddy(txtsenha);
    chkusuario = new QCheckBox(QStringLiteral("Exigir login ao iniciar o software(recomendado)"), this);
    nomear(chkusuario, "chkusuario");
    cmdadicionar = new QPushButton(QStringLiteral("Adicionar usuário"), this);
    nomear(cmdadicionar, "cmdadicionar");
    cdmatualizar = new QPushButton(QStringLiteral("Atualizar dados"), this);
    nomear(cdmatualizar, "cdmatualizar");
    // There is no user to update until lstusuarios_Click has loaded one and enables this button.
    cdmatualizar->setEnabled(false);
    cdmremover = new QPushButton(QStringLiteral("Remover usuário"), this);
    nomear(cdmremover, "cdmremover");
    cmdcancelar = new QPushButton(QStringLiteral("Fechar"), this);
    nomear(cmdcancelar, "cmdcancelar");
    Line1 = new QFrame(this);
    nomear(Line1, "Line1");
    Line1->setFrameShape(QFrame::HLine);
    Line2 = new QFrame(this);
    nomear(Line2, "Line2");
    Line2->setFrameShape(QFrame::HLine);

    auto *layout = new QHBoxLayout(this);
    auto *esquerda = new QVBoxLayout;
    esquerda->addWidget(Label1);
    esquerda->addWidget(lstusuarios);
    layout->addLayout(esquerda);
    auto *direita = new QVBoxLayout;
    direita->addWidget(Label2);
    direita->addWidget(Line1);
    auto *grade = new QGridLayout;
    grade->addWidget(Label3, 0, 0);
    grade->addWidget(txtcodigo, 0, 1);
    grade->addWidget(Label4, 1, 0);
    grade->addWidget(txtusuario, 1, 1);
    grade->addWidget(Label5, 2, 0);
    grade->addWidget(txtsenha, 2, 1);
    direita->addLayout(grade);
    direita->addWidget(chkusuario);
    direita->addWidget(Line2);
    auto *botoes = new QGridLayout;
    botoes->addWidget(cmdadicionar, 0, 0);
    botoes->addWidget(cdmatualizar, 0, 1);
    botoes->addWidget(cdmremover, 1, 0);
    botoes->addWidget(cmdcancelar, 1, 1);
    direita->addLayout(botoes);
    direita->addStretch();
    layout->addLayout(direita);
    resize(560, 300);

    new RealceCaixas(this, txtusuario, txtsenha);
    // Fires for the keyboard as well as the mouse, but not for a click on the row that is already
    // current. Row -1 means that no row is current, so there is no user to load.
    connect(lstusuarios, &QListWidget::currentRowChanged, this, [this](int linha) {
        if (linha >= 0)
            lstusuarios_Click();
    });
    connect(cmdadicionar, &QPushButton::clicked, this, [this] { cmdadicionar_Click(); });
    connect(cdmatualizar, &QPushButton::clicked, this, [this] { cdmatualizar_Click(); });
    connect(cdmremover, &QPushButton::clicked, this, [this] { cdmremover_Click(); });
    connect(cmdcancelar, &QPushButton::clicked, this, [this] { cmdcancelar_Click(); });
    // toggled also fires when code changes the box, unlike clicked, so each setChecked in this
    // class runs under a QSignalBlocker.
    connect(chkusuario, &QCheckBox::toggled, this, [this](bool marcado) { chkusuario_Click(marcado); });

    Form_Load();
}

void frmgerenciarlogin::Form_Load()
{
    const auto conexao = conectar();
    if (!conexao)
        return;
    try {
        Recordset rs;
        rs.Open(QStringLiteral("login_inicia"), conexao);
        if (!rs.eof()) {
            // Set quietly: the flag is already stored, and writing it back would open the
            // connection once more for nothing.
            const QSignalBlocker bloqueio(chkusuario);
            // The flag is stored as text: only "1" ticks the box.
            chkusuario->setChecked(rs.texto(QStringLiteral("exigirlogin")) == QStringLiteral("1"));
        }
    } catch (const ErroBD &) {
        // The box stays as it is; the list below reports nothing either.
    }
    carregarUsuarios();
}

void frmgerenciarlogin::carregarUsuarios(std::optional<qint64> selecionar)
{
    // Filling and selecting would otherwise emit currentRowChanged and run lstusuarios_Click,
    // which reconnects and overwrites the boxes. This method uses the connection in the program's
    // state as it finds it, so callers go through conectar first.
    const QSignalBlocker bloqueio(lstusuarios);
    lstusuarios->clear();
    try {
        Recordset rs;
        rs.Open(QStringLiteral("SELECT codigo, nome FROM login ORDER BY nome, codigo"), m_ctx.estado->conexao);
        // Both ends at once mean a result with no rows, so the moves below run only when there is
        // one.
        if (rs.bof() && rs.eof())
            return;
        rs.MoveLast();
        rs.MoveFirst();
        for (int i = 0; i < rs.RecordCount(); ++i, rs.MoveNext()) {
            auto *item = new QListWidgetItem(rs.texto(QStringLiteral("nome")), lstusuarios);
            const qint64 codigo = rs.campo(QStringLiteral("codigo")).toLongLong();
            item->setData(Qt::UserRole, codigo);
            // If the key is no longer in the table, no row becomes current.
            if (selecionar && *selecionar == codigo)
                lstusuarios->setCurrentItem(item);
        }
    } catch (const ErroBD &) {
        // An unreadable table leaves the list empty.
    }
}

void frmgerenciarlogin::lstusuarios_Click()
{
    QListWidgetItem *item = lstusuarios->currentItem();
    if (!item)
        return;
    // The entry carries its own key, so the user shown is the one selected whatever the names.
    const qint64 codigo = item->data(Qt::UserRole).toLongLong();
    const auto conexao = conectar();
    if (!conexao)
        return;
    try {
        Recordset rs;
        // The row is read again because the list may be older than the table. The password is not
        // fetched, and its box is emptied, so a stored password never appears here.
        rs.Open(QStringLiteral("SELECT codigo, nome FROM login WHERE codigo = ?"), conexao, {codigo});
        if (rs.eof()) {
            m_ctx.interacao.mensagem(QStringLiteral("O usuário selecionado não existe mais no banco de dados."),
                                     TituloErro, Botoes::Ok, Icone::Exclamacao);
            carregarUsuarios();
            return;
        }
        // Set only once the row is known to exist; until then the boxes and the key still belong
        // to the user shown before.
        m_selecionado = codigo;
        txtcodigo->setText(rs.texto(QStringLiteral("codigo")));
        txtusuario->setText(rs.texto(QStringLiteral("nome")));
        txtsenha->clear();
        cdmatualizar->setEnabled(true);
    } catch (const ErroBD &e) {
        m_ctx.interacao.erro(e.descricao());
    }
}

bool frmgerenciarlogin::caixasValidas()
{
    // Shared by add and update. The texts are not trimmed, so a single space counts as filled in.
    // Emptiness is tested first, so the user gets one message at a time.
    if (txtsenha->text().isEmpty() || txtusuario->text().isEmpty()) {
        m_ctx.interacao.mensagem(QStringLiteral("O campo nome de usuário e senha não podem estar vazios!"),
                                 TituloLogin, Botoes::Ok, Icone::Exclamacao);
        return false;
    }
    if (contemCaracterRecusado(txtusuario->text()) || contemCaracterRecusado(txtsenha->text())) {
        m_ctx.interacao.mensagem(QStringLiteral("Os seguintes caractes não são permitidos: '=%-#;"), TituloLogin,
                                 Botoes::Ok, Icone::Critico);
        return false;
    }
    return true;
}

void frmgerenciarlogin::erroGravacao(const ErroBD &e, bool critico)
{
    // A broken uniqueness rule is told as a name already in use, other failures in the error's own
    // words. critico changes only the icon of the first message.
    if (e.violacaoDeUnicidade())
        m_ctx.interacao.mensagem(
            QStringLiteral("O nome de usuário digitado já existe, por favor selecione outro nome de usuário!"),
            TituloErro, Botoes::Ok, critico ? Icone::Critico : Icone::Exclamacao);
    else
        m_ctx.interacao.erro(e.descricao());
}

void frmgerenciarlogin::cmdadicionar_Click()
{
    if (!caixasValidas())
        return;
    const auto conexao = conectar();
    if (!conexao)
        return;
    try {
        const QString senha = gerarSenhaArmazenada(txtsenha->text());
        // An empty result means the password could not be prepared for storage; stopping here
        // keeps a user with an empty stored password out of the table.
        if (senha.isEmpty())
            throw ErroBD(QStringLiteral("Não foi possível proteger a senha digitada."));
        Recordset rs;
        rs.Open(QStringLiteral("login"), conexao, {}, Trava::Otimista);
        rs.AddNew();
        // codigo is not among the fields set, so the new user's key does not come from this
        // window.
        rs.definir(QStringLiteral("nome"), txtusuario->text());
        rs.definir(QStringLiteral("senha"), senha);
        rs.Update();
    } catch (const ErroBD &e) {
        erroGravacao(e, false);
        return;
    }
    // Reached only after a successful write: on failure the typed texts stay for another try. No
    // user is selected afterwards, so an update cannot hit the one chosen earlier.
    txtcodigo->clear();
    txtusuario->clear();
    txtsenha->clear();
    m_selecionado.reset();
    cdmatualizar->setEnabled(false);
    carregarUsuarios();
}

void frmgerenciarlogin::cdmatualizar_Click()
{
    // The selection is tested first, so without one the boxes are not checked and no message
    // appears. It also guarantees the value read by *m_selecionado below.
    if (!m_selecionado || !caixasValidas())
        return;
    const auto conexao = conectar();
    if (!conexao)
        return;
    try {
        const QString senha = gerarSenhaArmazenada(txtsenha->text());
        if (senha.isEmpty())
            throw ErroBD(QStringLiteral("Não foi possível proteger a senha digitada."));
        // Name and password are written together, so even a change of name needs a password typed
        // in. The row is found by key, since the name itself may be changing.
        const int n = conexao->Execute(QStringLiteral("UPDATE login SET nome = ?, senha = ? WHERE codigo = ?"),
                                       {txtusuario->text(), senha, *m_selecionado});
        // An UPDATE that matches no row is not an error to the database, so it is made one here;
        // otherwise the success message would appear for a user already removed.
        if (n == 0)
            throw ErroBD(QStringLiteral("O usuário selecionado não existe mais no banco de dados."));
    } catch (const ErroBD &e) {
        erroGravacao(e, true);
        return;
    }
    m_ctx.interacao.mensagem(QStringLiteral("Dados atualizados com sucesso!"), TituloLogin, Botoes::Ok,
                             Icone::Informacao);
    txtsenha->clear();
    // A new name can move the user within the sorted list, so the row is found again by key.
    carregarUsuarios(m_selecionado);
}

void frmgerenciarlogin::cdmremover_Click()
{
    // A first check on the list as shown; the count inside the transaction decides.
    if (lstusuarios->count() < 2) {
        m_ctx.interacao.mensagem(
            QStringLiteral("Não é possível remover este usuário, o sistema não pode ficar sem usuários!"), TituloErro,
            Botoes::Ok, Icone::Critico);
        return;
    }
    QListWidgetItem *item = lstusuarios->currentItem();
    if (!item)
        return;  // nothing selected: nothing to remove
    const qint64 codigo = item->data(Qt::UserRole).toLongLong();
    const Resposta r = m_ctx.interacao.mensagem(QStringLiteral("tem certeza que deseja remover ") + item->text()
                                                    + QStringLiteral(" e todos os seus produtos do banco de dados?"),
                                                tituloAplicacao(), Botoes::SimNao, Icone::Pergunta);
    // Opened whatever the answer, because the refill at the end reads the table after a "no" too.
    const auto conexao = conectar();
    if (!conexao)
        return;
    if (r == Resposta::Sim) {
        try {
            Transacao t(*conexao);
            // Never below one user, even if the list was stale.
            const qint64 restantes =
                conexao->escalar(QStringLiteral("SELECT count(*) FROM login WHERE codigo <> ?"), {codigo}).toLongLong();
            // With users 3 and 5, removing 5 counts one other and goes on. If 3 has meanwhile
            // gone, the count is 0 and the throw comes before the DELETE.
            if (restantes < 1)
                throw ErroBD(QStringLiteral("Não é possível remover este usuário, o sistema não pode ficar sem usuários!"));
            conexao->Execute(QStringLiteral("DELETE FROM login WHERE codigo = ?"), {codigo});
            t.confirmar();
            if (m_selecionado == codigo) {
                m_selecionado.reset();
                txtcodigo->clear();
            }
        } catch (const ErroBD &e) {
            m_ctx.interacao.erro(e.descricao());
        }
        // Also runs when the removal failed: the refill leaves no row current, and picking one
        // enables the button again.
        cdmatualizar->setEnabled(false);
    }
    // After a "no", the user shown in the boxes becomes the current row again.
    carregarUsuarios(r == Resposta::Sim ? std::nullopt : m_selecionado);
}

void frmgerenciarlogin::chkusuario_Click(bool marcado)
{
    // A box that shows what is not stored would let the user believe the login is (or is not)
    // asked at start: a failed write is told and the box goes back to what the table holds.
    const auto voltar = [this, marcado] {
        // Without the blocker, putting the box back would fire toggled and start another write,
        // which could fail in its turn.
        const QSignalBlocker bloqueio(chkusuario);
        chkusuario->setChecked(!marcado);
    };
    const auto conexao = conectar();
    if (!conexao) {
        voltar();
        return;
    }
    try {
        const int n = conexao->Execute(QStringLiteral("UPDATE login_inicia SET exigirlogin = ?"),
                                       {marcado ? QStringLiteral("1") : QStringLiteral("0")});
        // With no row to update the choice is stored nowhere, so it counts as a failed write.
        if (n < 1)
            throw ErroBD(QStringLiteral("a tabela login_inicia não tem nenhum registro."));
    } catch (const ErroBD &e) {
        voltar();
        m_ctx.interacao.erro(e.descricao());
    }
}

void frmgerenciarlogin::cmdcancelar_Click()
{
    m_ctx.janelas.descarregar(this);
}

} // namespace finvora
