/*
 * Lets the user add or edit one client or supplier in a single dialog class, whose side picks the
 * texts, the table and the windows to refresh. A record comes in through preencher, lives in the
 * boxes and two hidden labels (key and picture path), and goes out through parteDosCampos. The
 * caption of the save button decides between insert and update, and both run through gravar, which
 * reports a database error and keeps the dialog open. After a successful write the other open
 * windows are refreshed, each on its own, and then the dialog closes.
 */
#include "parties/frmcadparte.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/datas.h"
#include "entries/frmadicionar.h"
#include "entries/frmeditar.h"
#include "entries/frmmultiplos.h"
#include "foundation/camposregistro.h"
#include "foundation/conectarbd.h"
#include "foundation/construcaojanela.h"
#include "foundation/contexto.h"
#include "parties/frmlistaparte.h"
#include "parties/gravacaoparte.h"
#include "parties/perfilparte.h"
#include "platform/bd.h"

namespace finvora {

using namespace Qt::StringLiterals;
using construcao::novo;

namespace {

// Side in pixels of the square that holds the picture; img1 is 4 larger to leave room for its
// frame.
constexpr int LadoFoto = 120;

QPixmap marcador()
{
    // A plain frame with a head and shoulders, until a picture is chosen.
    QPixmap p(LadoFoto, LadoFoto);
    p.fill(QColor(0xF0, 0xF0, 0xF0));
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(Qt::NoPen);
    pintor.setBrush(QColor(0xB0, 0xB0, 0xB0));
    pintor.drawEllipse(QPoint(LadoFoto / 2, LadoFoto * 2 / 5), LadoFoto / 6, LadoFoto / 6);
    // The body is a 72 by 72 ellipse whose top is at 72, so it would end at 144; the pixmap's edge
    // at 120 cuts it off and leaves only the shoulders.
    pintor.drawEllipse(QRect(LadoFoto / 5, LadoFoto * 3 / 5, LadoFoto * 3 / 5, LadoFoto * 3 / 5));
    return p;
}

// A stored date of birth as the date field takes it: "dd/mm/yyyy", "" for none.
QString nascimentoMostrado(const QString &gravado)
{
    // A stored text that cannot be read as a date is shown as empty, which is why preencher also
    // keeps the stored text itself.
    const QDate d = dataDeGravada(gravado);
    return d.isValid() ? dataParaMostrar(d) : QString();
}

void preencherCombo(QComboBox *combo, Conexao &c, const QString &sql)
{
    Recordset rs;
    // shared_from_this needs a connection that a shared_ptr already owns, as the one in the
    // context's state is.
    rs.Open(sql, c.shared_from_this());
    QStringList itens;
    for (; !rs.eof(); rs.MoveNext())
        itens << rs.textoNa(0);
    // Adding items to an empty editable combo selects the first one and puts it in the edit box,
    // so the text is saved before and restored after. Without this, opening the lists would change
    // the record's address.
    const QString texto = combo->currentText();
    combo->addItems(itens);
    combo->setEditText(texto);
}

} // namespace

DialogoParte::DialogoParte(Contexto &ctx, Lado lado, QWidget *parent)
    : QDialog(parent), m_ctx(ctx), m_lado(lado)
{
    const PerfilParte &p = perfil();
    setObjectName(QString::fromLatin1(p.comandoRegistro));
    setWindowTitle(p.tituloCadastro.toString());
    setModal(false);

    XTab1 = novo<QTabWidget>(this, "XTab1");
    auto *pessoais = new QWidget(XTab1);
    auto *contato = new QWidget(XTab1);
    XTab1->addTab(pessoais, u"DADOS PESSOAIS"_s);
    XTab1->addTab(contato, u"DADOS DE CONTATO"_s);

    txtnome = construcao::caixa(pessoais, "txtnome", {});
    txtnome->setMaxLength(200);
    cbonascimento = novo<CampoData>(pessoais, "cbonascimento");
    optcpf = novo<QRadioButton>(pessoais, "optcpf");
    optcpf->setText(u"Pessoal Física - CPF"_s);
    optcnpj = novo<QRadioButton>(pessoais, "optcnpj");
    optcnpj->setText(u"Pessoal Juridica - CNPJ"_s);
    optcpf->setChecked(true);
    txtcpf = construcao::caixa(pessoais, "txtcpf", {});
    txtcpf->setMaxLength(20);
    txtinsc = construcao::caixa(pessoais, "txtinsc", {});
    txtinsc->setMaxLength(20);
    txtadicionais = novo<QPlainTextEdit>(pessoais, "txtadicionais");
    txtadicionais->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves on to the next field instead of putting a tab character into the notes.
    txtadicionais->setTabChangesFocus(true);

    auto *g1 = new QGridLayout(pessoais);
    g1->addWidget(construcao::rotulo(pessoais, u"Nome do "_s + p.palavra + u":"_s, txtnome), 0, 0, 1, 2);
    g1->addWidget(txtnome, 1, 0, 1, 2);
    g1->addWidget(construcao::rotulo(pessoais, u"Data de nascimento:"_s, cbonascimento), 2, 0);
    g1->addWidget(cbonascimento, 3, 0);
    g1->addWidget(new QLabel(u"Tipo de "_s + p.palavra + u":"_s, pessoais), 4, 0);
    g1->addWidget(optcpf, 5, 0);
    g1->addWidget(optcnpj, 5, 1);
    g1->addWidget(construcao::rotulo(pessoais, u"CPF/CNPJ:"_s, txtcpf), 6, 0);
    g1->addWidget(construcao::rotulo(pessoais, u"Inscrição Estadual:"_s, txtinsc), 6, 1);
    g1->addWidget(txtcpf, 7, 0);
    g1->addWidget(txtinsc, 7, 1);
    g1->addWidget(construcao::rotulo(pessoais, u"Informações adicionais:"_s, txtadicionais), 8, 0, 1, 2);
    g1->addWidget(txtadicionais, 9, 0, 1, 2);

    // The four address boxes accept any text; their lists only offer values already stored, and
    // typing does not extend them.
    auto combo = [contato](const char *nome) {
        auto *c = novo<QComboBox>(contato, nome);
        c->setEditable(true);
        c->setInsertPolicy(QComboBox::NoInsert);
        return c;
    };
    txtpais = combo("txtpais");
    txtestado = combo("txtestado");
    txtcidade = combo("txtcidade");
    txtbairro = combo("txtbairro");
    txtendereco = construcao::caixa(contato, "txtendereco", {});
    txtendereco->setMaxLength(255);
    txttel = construcao::caixa(contato, "txttel", {});
    txttel->setMaxLength(20);
    txttel2 = construcao::caixa(contato, "txttel2", {});
    txttel2->setMaxLength(20);
    txtcel = construcao::caixa(contato, "txtcel", {});
    txtcel->setMaxLength(20);
    txtemail = construcao::caixa(contato, "txtemail", {});
    txtemail->setMaxLength(200);
    txtsite = construcao::caixa(contato, "txtsite", {});
    txtsite->setMaxLength(200);

    auto *g2 = new QGridLayout(contato);
    g2->addWidget(construcao::rotulo(contato, u"País:"_s, txtpais), 0, 0);
    g2->addWidget(construcao::rotulo(contato, u"Estado:"_s, txtestado), 0, 1, 1, 2);
    g2->addWidget(txtpais, 1, 0);
    g2->addWidget(txtestado, 1, 1, 1, 2);
    g2->addWidget(construcao::rotulo(contato, u"Cidade:"_s, txtcidade), 2, 0);
    g2->addWidget(construcao::rotulo(contato, u"Bairro:"_s, txtbairro), 2, 1, 1, 2);
    g2->addWidget(txtcidade, 3, 0);
    g2->addWidget(txtbairro, 3, 1, 1, 2);
    g2->addWidget(construcao::rotulo(contato, u"Endereço:"_s, txtendereco), 4, 0, 1, 3);
    g2->addWidget(txtendereco, 5, 0, 1, 3);
    // Names and labels differ here: txttel holds the postcode and txttel2 the telephone. The same
    // holds for the record's tel and tel2, so neither can be relabelled or reused alone.
    g2->addWidget(construcao::rotulo(contato, u"CEP:"_s, txttel), 6, 0);
    g2->addWidget(construcao::rotulo(contato, u"Telefone:"_s, txttel2), 6, 1);
    g2->addWidget(construcao::rotulo(contato, u"Celular/Nextel:"_s, txtcel), 6, 2);
    g2->addWidget(txttel, 7, 0);
    g2->addWidget(txttel2, 7, 1);
    g2->addWidget(txtcel, 7, 2);
    g2->addWidget(construcao::rotulo(contato, u"E-mail:"_s, txtemail), 8, 0, 1, 3);
    g2->addWidget(txtemail, 9, 0, 1, 3);
    g2->addWidget(construcao::rotulo(contato, u"Site:"_s, txtsite), 10, 0, 1, 3);
    g2->addWidget(txtsite, 11, 0, 1, 3);

    img1 = novo<QLabel>(this, "img1");
    img1->setFrameShape(QFrame::Box);
    img1->setFixedSize(LadoFoto + 4, LadoFoto + 4);
    img1->setAlignment(Qt::AlignCenter);
    img1->setCursor(Qt::PointingHandCursor);
    img1->setAccessibleName(u"Foto"_s);
    // A QLabel has no click signal, so the dialog watches its events and eventFilter turns a left
    // click into img1_Click.
    img1->installEventFilter(this);
    lblcodigo = novo<QLabel>(this, "lblcodigo");
    // These two labels are never shown: they carry the record's key and the path of its picture
    // from preencher to the save.
    lblcodigo->hide();
    lbllocal = novo<QLabel>(this, "lbllocal");
    lbllocal->hide();
    cmdok = construcao::botao(this, "cmdok", u"Salvar/editar dados"_s);
    cmdsair = construcao::botao(this, "cmdsair", u"Cancelar"_s);

    auto *foto = new QVBoxLayout;
    foto->addWidget(img1, 0, Qt::AlignHCenter);
    auto *legenda = new QLabel(u"Clique na imagem acima para altera-la"_s, this);
    legenda->setWordWrap(true);
    legenda->setAlignment(Qt::AlignHCenter);
    foto->addWidget(legenda);
    foto->addStretch();
    foto->addWidget(cmdok);
    foto->addWidget(cmdsair);
    auto *principal = new QHBoxLayout(this);
    principal->addWidget(XTab1, 1);
    principal->addLayout(foto);

    // Focus colours only: Enter does not move on, there are no Alt shortcuts and the dialog
    // is never kept on top.
    m_campos = new CamposRegistro(ctx, this, {});
    m_campos->definirComportamento({false, false, false});
    m_campos->caixaTexto(txtnome);
    m_campos->campoData(cbonascimento);
    m_campos->caixaTexto(txtcpf);
    m_campos->caixaTexto(txtinsc);
    m_campos->caixaTexto(txtadicionais);
    for (QComboBox *c : {txtpais, txtestado, txtcidade, txtbairro})
        m_campos->caixaTexto(c);
    for (QLineEdit *c : {txtendereco, txttel, txttel2, txtcel, txtemail, txtsite})
        m_campos->caixaTexto(c);

    connect(cmdok, &QPushButton::clicked, this, &DialogoParte::cmdok_Click);
    connect(cmdsair, &QPushButton::clicked, this, &DialogoParte::descarregar);

    // Needs every widget above to exist; it also puts the placeholder picture in place.
    limpar();
    XTab1->setCurrentIndex(0);
}

DialogoParte::~DialogoParte() = default;

const PerfilParte &DialogoParte::perfil() const
{
    return perfilParte(m_lado);
}

bool DialogoParte::eventFilter(QObject *alvo, QEvent *evento)
{
    // Only the release of the left button counts, and returning true ends that event here.
    // Everything else goes on to QDialog.
    if (alvo == img1 && evento->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(evento)->button() == Qt::LeftButton) {
        img1_Click();
        return true;
    }
    return QDialog::eventFilter(alvo, evento);
}

void DialogoParte::limpar()
{
    for (QLineEdit *c : {txtnome, txtcpf, txtinsc, txtendereco, txttel, txttel2, txtcel, txtemail, txtsite})
        c->clear();
    for (QComboBox *c : {txtpais, txtestado, txtcidade, txtbairro})
        c->setEditText(QString());
    txtadicionais->clear();
    cbonascimento->limpar();
    // Both texts belong to the record shown last. If they stayed, a date box that happens to match
    // the old shown text would make parteDosCampos store the old record's birth date in the new
    // one.
    m_nascimentoGravado.clear();
    m_nascimentoMostrado.clear();
    optcpf->setChecked(true);
    lblcodigo->clear();
    lbllocal->clear();
    mostrarFoto(QString());
}

bool DialogoParte::mostrarFoto(const QString &caminho)
{
    QImage imagem;
    if (!caminho.isEmpty()) {
        QImageReader leitor(caminho);
        leitor.setDecideFormatFromContent(true);  // FOTO.JPG as well as foto.jpg
        imagem = leitor.read();
    }
    // A null image stands for an empty path, a lost file or an unreadable one; all three end in
    // the placeholder. The path in lbllocal is not touched here.
    m_temFoto = !imagem.isNull();
    // The picture is fitted into the square without distortion: 800 by 600 becomes 120 by 90.
    if (m_temFoto)
        img1->setPixmap(QPixmap::fromImage(imagem).scaled(LadoFoto, LadoFoto, Qt::KeepAspectRatio,
                                                           Qt::SmoothTransformation));
    else
        img1->setPixmap(marcador());
    return m_temFoto;
}

void DialogoParte::preencher(const Parte &p)
{
    txtnome->setText(p.nome);
    txtcpf->setText(p.cpf);
    cbonascimento->setTexto(nascimentoMostrado(p.nascimento));
    m_nascimentoGravado = p.nascimento;
    // Read back from the field, not taken from the record, because parteDosCampos compares it with
    // the field's text later and both must be written the same way.
    m_nascimentoMostrado = cbonascimento->texto();
    txtpais->setEditText(p.pais);
    txtcidade->setEditText(p.cidade);
    txtestado->setEditText(p.estado);
    txtbairro->setEditText(p.bairro);
    txtendereco->setText(p.endereco);
    txttel->setText(p.tel);
    txttel2->setText(p.tel2);
    txtcel->setText(p.cel);
    txtsite->setText(p.site);
    txtemail->setText(p.email);
    txtadicionais->setPlainText(p.adicionais);
    txtinsc->setText(p.insc);
    lbllocal->setText(p.local);
    mostrarFoto(p.local);  // a path that gives no picture is kept all the same
    lblcodigo->setText(QString::number(p.codigo));
    // Only "f", in either case, means a person; any other stored value, an empty one included,
    // selects the company option.
    if (p.tipo.toLower() == u"f"_s)
        optcpf->setChecked(true);
    else
        optcnpj->setChecked(true);
}

Parte DialogoParte::parteDosCampos() const
{
    Parte p;
    p.nome = txtnome->text().trimmed();
    p.cpf = txtcpf->text().trimmed();
    const QDate nascimento = cbonascimento->data();
    // Example: a stored text that is no date shows as empty. If the user corrects only the name,
    // the box still equals the shown text and the stored text is written back; converting the box
    // instead would erase it.
    if (cbonascimento->texto() == m_nascimentoMostrado)
        p.nascimento = m_nascimentoGravado;  // not changed here: what was stored stays
    else
        p.nascimento = nascimento.isValid() ? dataParaGravar(nascimento) : QString();
    p.pais = txtpais->currentText().trimmed();
    p.estado = txtestado->currentText().trimmed();
    p.cidade = txtcidade->currentText().trimmed();
    p.bairro = txtbairro->currentText().trimmed();
    p.endereco = txtendereco->text().trimmed();
    p.tel = txttel->text().trimmed();
    p.tel2 = txttel2->text().trimmed();
    p.cel = txtcel->text().trimmed();
    p.site = txtsite->text().trimmed();
    p.email = txtemail->text().trimmed();
    p.insc = txtinsc->text().trimmed();
    // The path and the notes are taken untrimmed, unlike the typed boxes above: a trimmed path
    // could name another file. The key is not filled in here; adicionar receives it from the
    // insert and editar passes it separately.
    p.local = lbllocal->text();
    p.adicionais = txtadicionais->toPlainText();
    p.tipo = optcpf->isChecked() ? u"f"_s : u"j"_s;
    return p;
}

void DialogoParte::cmdok_Click()
{
    if (txtnome->text().trimmed().isEmpty()) {
        m_ctx.interacao.mensagem(perfil().mensagemNomeVazio.toString(), u"Erro"_s, Botoes::Ok, Icone::Critico);
        return;
    }
    // A birth date typed that is no date is refused, never stored as none.
    if (!datasLegiveis(m_ctx.interacao, {{cbonascimento, u"Data de nascimento"_s}}))
        return;
    // Any caption other than the add text means an update, including the one the constructor sets.
    // Code that opens the dialog for a new record must therefore set the button's text first.
    if (cmdok->text().toLower() == perfil().adicionarTexto().toLower())
        adicionar();
    else
        editar();
}

// The common frame of insert and update: it reads the boxes, gets the connection, runs the given
// write and then refreshes and closes. The write gets the record by reference, so it can fill in
// the key.
void DialogoParte::gravar(const std::function<void(Parte &)> &escrita)
{
    Parte p = parteDosCampos();
    try {
        // Must come before the write, since the closures of adicionar and editar use the
        // connection in the context's state without testing it. The local copy also keeps it alive
        // until the write ends.
        const auto conexao = conexaoDoTrabalho(m_ctx);
        escrita(p);
    } catch (const ErroBD &e) {
        // After an error the method returns with the dialog open and its boxes untouched, so the
        // user can correct them and save again.
        m_ctx.interacao.erroAo(u"ao tentar cadastrar os dados"_s, e.descricao());
        // Removed by another user: the list shows the parties as they are now.
        if (e.registroAlterado()) {
            // A second failure while refreshing is dropped: the user has already been told about
            // the first, and an exception leaving this handler would escape from the button's
            // slot.
            try {
                if (ListaParte *lista = listaParteCarregada(m_ctx, m_lado); lista && lista->isVisible())
                    lista->Carregartudo();
            } catch (...) {
            }
        }
        return;
    }
    // Stored: what follows can no longer make the save fail.
    atualizarJanelas(p.nome);
    // Closing comes last because the refresh still uses this dialog's side and its depoisDeGravar
    // callback.
    descarregar();
}

void DialogoParte::adicionar()
{
    gravar([this](Parte &p) { p.codigo = gravacaoparte::inserir(*m_ctx.estado->conexao, m_lado, p); });
}

void DialogoParte::editar()
{
    // The key is the text that preencher left in the hidden label, so a record must have been
    // loaded before an update.
    const QString chave = lblcodigo->text();
    gravar([this, chave](Parte &p) { gravacaoparte::atualizar(*m_ctx.estado->conexao, m_lado, chave, p); });
}

void DialogoParte::atualizarJanelas(const QString &nome)
{
    // Runs one refresh and swallows whatever it throws. The record is already stored, so a failing
    // window must neither keep the others from being refreshed nor prevent the dialog from
    // closing.
    auto passo = [](auto &&f) {
        try {
            f();
        } catch (...) {
        }
    };
    passo([&] {
        if (ListaParte *lista = listaParteCarregada(m_ctx, m_lado); lista && lista->isVisible())
            lista->Carregartudo();
    });
    // Only the entry dialogs of this side list these parties.
    auto recarregar = [this](auto *dialogo) {
        // The dialogs passed in have different types but the same two method names, so one generic
        // closure serves them all.
        if (m_lado == Lado::Receber)
            dialogo->carregarcliente();
        else
            dialogo->carregarfornecedor();
    };
    auto dialogoLancamento = [&](DialogoLancamento *d) {
        // A dialog that is not loaded, is hidden or belongs to the other side is left alone.
        if (!d || !d->isVisible() || d->lado() != m_lado)
            return;
        recarregar(d);
        // The saved name becomes the choice in the entry dialog, and only after the reload, which
        // refills the list. setEditText has no effect on a combo without an edit box; there
        // setCurrentText selects the matching item instead.
        d->cbotipo->setEditText(nome);
        if (!d->cbotipo->isEditable())
            d->cbotipo->setCurrentText(nome);
    };
    passo([&] { dialogoLancamento(m_ctx.achar<frmadicionar>()); });
    passo([&] { dialogoLancamento(m_ctx.achar<frmeditar>()); });
    passo([&] {
        frmmultiplos *m = m_ctx.achar<frmmultiplos>();
        if (!m || !m->isVisible() || m->lado() != m_lado)
            return;
        auto *combo = m->findChild<QComboBox *>(u"cbotipo"_s);
        // Unlike the entry dialogs, this one keeps its own choice: the text is read before the
        // reload and put back after it, rather than replaced by the saved name.
        const QString texto = combo ? combo->currentText() : QString();
        recarregar(m);
        if (combo) {
            if (combo->isEditable())
                combo->setEditText(texto);
            else
                combo->setCurrentText(texto);
        }
    });
    passo([&] {
        // The callback is optional and runs after the windows are refreshed, under the same guard.
        if (depoisDeGravar)
            depoisDeGravar();
    });
}

void DialogoParte::carregar()
{
    for (QComboBox *c : {txtestado, txtcidade, txtbairro, txtpais}) {
        // clear() also empties the edit box, so the typed or loaded text is put back at once. It
        // therefore survives even when there is no connection and the method returns early.
        const QString texto = c->currentText();
        c->clear();
        c->setEditText(texto);
    }
    try {
        ConectarBD(m_ctx);
        const auto conexao = m_ctx.estado->conexao;
        if (!conexao || !conexao->aberta())
            return;
        const QString tabela = perfil().tabelaTexto();
        const std::pair<QComboBox *, const char16_t *> listas[] = {
            {txtestado, u"estado"}, {txtcidade, u"cidade"}, {txtbairro, u"bairro"}, {txtpais, u"pais"}};
        // Table and column names cannot be bound as values, so they are joined into the statement;
        // they come from the list above and the profile, not from a box.
        for (const auto &[combo, coluna] : listas)
            preencherCombo(combo, *conexao,
                           u"SELECT DISTINCT "_s + QString::fromUtf16(coluna) + u" FROM "_s + tabela);
    } catch (const ErroBD &) {
        // The lists keep what was filled; the dialog stays usable.
    }
}

void DialogoParte::img1_Click()
{
    const QString arquivo = m_ctx.interacao.abrirArquivo(u"Carregar imagem do contato"_s,
                                                        u"Arquivos de imagens|*.bmp;*.jpg;*.gif"_s);
    if (arquivo.isEmpty())
        return;
    // The file is decoded once as a test before anything changes, because mostrarFoto would
    // replace the current picture with the placeholder if it failed.
    QImageReader leitor(arquivo);
    leitor.setDecideFormatFromContent(true);
    if (leitor.read().isNull()) {
        m_ctx.interacao.mensagem(u"O arquivo escolhido não pode ser aberto como imagem."_s, u"Erro"_s, Botoes::Ok,
                                 Icone::Exclamacao);
        return;
    }
    mostrarFoto(arquivo);
    // Only the path is kept, and it reaches the record at the next save; the picture file itself
    // is not copied here.
    lbllocal->setText(arquivo);
}

void DialogoParte::reject()
{
    // QDialog's own reject, which Escape calls, would only hide the window; this unloads it like
    // the other ways out.
    descarregar();
}

void DialogoParte::closeEvent(QCloseEvent *evento)
{
    // Every way out (the frame, Escape, "Cancelar", a save) closes the window here, once: the
    // dialog's own close handling would ask reject() again, which cannot close a window that
    // is already closing, and the window would stay on screen.
    evento->accept();
    m_ctx.janelas.descarregar(this);
}

void DialogoParte::descarregar()
{
    m_ctx.janelas.descarregar(this);
}

// Opens the dialog of the side, clients for Receber and suppliers otherwise, through the context's
// window handling.
DialogoParte *mostrarDialogoParte(Contexto &ctx, Lado lado)
{
    if (lado == Lado::Receber)
        return ctx.mostrar<frmcadcli>();
    return ctx.mostrar<frmcadforn>();
}

// Looks the dialog up without opening it, so callers must expect null when it is not loaded.
DialogoParte *dialogoParte(Contexto &ctx, Lado lado)
{
    if (lado == Lado::Receber)
        return ctx.achar<frmcadcli>();
    return ctx.achar<frmcadforn>();
}

} // namespace finvora
