-- Tables of dados.fnvdb and the rows the file brings.
-- Every text column compares with the program's collation SEMCAIXA (letter case ignored,
-- accents counted), which each connection of the program registers.

CREATE TABLE pagar (
    "código"     INTEGER PRIMARY KEY AUTOINCREMENT,
    data         TEXT COLLATE SEMCAIXA,
    descricao    TEXT COLLATE SEMCAIXA,
    documento    TEXT COLLATE SEMCAIXA,
    fornecedor   TEXT COLLATE SEMCAIXA,
    vencimento   TEXT COLLATE SEMCAIXA,
    valor        TEXT COLLATE SEMCAIXA,
    pago         TEXT COLLATE SEMCAIXA,
    moeda        TEXT COLLATE SEMCAIXA,
    estatus      TEXT COLLATE SEMCAIXA,
    origem       TEXT COLLATE SEMCAIXA,
    informacoes  TEXT COLLATE SEMCAIXA
);
CREATE INDEX pagar_data ON pagar (data);
CREATE INDEX pagar_vencimento ON pagar (vencimento);
CREATE INDEX pagar_descricao ON pagar (descricao);
CREATE INDEX pagar_fornecedor ON pagar (fornecedor);
CREATE INDEX pagar_origem ON pagar (origem);

CREATE TABLE receber (
    "código"     INTEGER PRIMARY KEY AUTOINCREMENT,
    data         TEXT COLLATE SEMCAIXA,
    descricao    TEXT COLLATE SEMCAIXA,
    documento    TEXT COLLATE SEMCAIXA,
    cliente      TEXT COLLATE SEMCAIXA,
    vencimento   TEXT COLLATE SEMCAIXA,
    valor        TEXT COLLATE SEMCAIXA,
    pago         TEXT COLLATE SEMCAIXA,
    moeda        TEXT COLLATE SEMCAIXA,
    estatus      TEXT COLLATE SEMCAIXA,
    origem       TEXT COLLATE SEMCAIXA,
    informacoes  TEXT COLLATE SEMCAIXA
);
CREATE INDEX receber_data ON receber (data);
CREATE INDEX receber_vencimento ON receber (vencimento);
CREATE INDEX receber_descricao ON receber (descricao);
CREATE INDEX receber_cliente ON receber (cliente);
CREATE INDEX receber_origem ON receber (origem);

CREATE TABLE banco (
    banco        TEXT COLLATE SEMCAIXA NOT NULL UNIQUE,
    saldo        TEXT COLLATE SEMCAIXA,
    informacoes  TEXT COLLATE SEMCAIXA
);

CREATE TABLE bancario (
    "código"     INTEGER PRIMARY KEY AUTOINCREMENT,
    data         TEXT COLLATE SEMCAIXA,
    movimento    TEXT COLLATE SEMCAIXA,
    origem       TEXT COLLATE SEMCAIXA,
    destino      TEXT COLLATE SEMCAIXA,
    valor        TEXT COLLATE SEMCAIXA,
    estatus      TEXT COLLATE SEMCAIXA,
    informacoes  TEXT COLLATE SEMCAIXA
);
CREATE INDEX bancario_data ON bancario (data);

CREATE TABLE pcontapagar (
    descricao    TEXT COLLATE SEMCAIXA NOT NULL UNIQUE
);

CREATE TABLE pcontareceber (
    descricao    TEXT COLLATE SEMCAIXA NOT NULL UNIQUE
);

CREATE TABLE cliente (
    "código"     INTEGER PRIMARY KEY AUTOINCREMENT,
    nome         TEXT COLLATE SEMCAIXA,
    cpf          TEXT COLLATE SEMCAIXA,
    nascimento   TEXT COLLATE SEMCAIXA,
    pais         TEXT COLLATE SEMCAIXA,
    estado       TEXT COLLATE SEMCAIXA,
    cidade       TEXT COLLATE SEMCAIXA,
    bairro       TEXT COLLATE SEMCAIXA,
    endereco     TEXT COLLATE SEMCAIXA,
    tel          TEXT COLLATE SEMCAIXA,
    tel2         TEXT COLLATE SEMCAIXA,
    cel          TEXT COLLATE SEMCAIXA,
    site         TEXT COLLATE SEMCAIXA,
    email        TEXT COLLATE SEMCAIXA,
    insc         TEXT COLLATE SEMCAIXA,
    local        TEXT COLLATE SEMCAIXA,
    adicionais   TEXT COLLATE SEMCAIXA,
    tipo         TEXT COLLATE SEMCAIXA
);
CREATE INDEX cliente_nome ON cliente (nome);

CREATE TABLE fornecedor (
    "código"     INTEGER PRIMARY KEY AUTOINCREMENT,
    nome         TEXT COLLATE SEMCAIXA,
    cpf          TEXT COLLATE SEMCAIXA,
    nascimento   TEXT COLLATE SEMCAIXA,
    pais         TEXT COLLATE SEMCAIXA,
    estado       TEXT COLLATE SEMCAIXA,
    cidade       TEXT COLLATE SEMCAIXA,
    bairro       TEXT COLLATE SEMCAIXA,
    endereco     TEXT COLLATE SEMCAIXA,
    tel          TEXT COLLATE SEMCAIXA,
    tel2         TEXT COLLATE SEMCAIXA,
    cel          TEXT COLLATE SEMCAIXA,
    site         TEXT COLLATE SEMCAIXA,
    email        TEXT COLLATE SEMCAIXA,
    insc         TEXT COLLATE SEMCAIXA,
    local        TEXT COLLATE SEMCAIXA,
    adicionais   TEXT COLLATE SEMCAIXA,
    tipo         TEXT COLLATE SEMCAIXA
);
CREATE INDEX fornecedor_nome ON fornecedor (nome);

CREATE TABLE compromisso (
    "código"     INTEGER PRIMARY KEY AUTOINCREMENT,
    data         TEXT COLLATE SEMCAIXA,
    hora         TEXT COLLATE SEMCAIXA,
    titulo       TEXT COLLATE SEMCAIXA,
    local        TEXT COLLATE SEMCAIXA,
    descricao    TEXT COLLATE SEMCAIXA
);
CREATE INDEX compromisso_data ON compromisso (data);

CREATE TABLE login (
    codigo       INTEGER PRIMARY KEY AUTOINCREMENT,
    nome         TEXT COLLATE SEMCAIXA NOT NULL UNIQUE,
    senha        TEXT NOT NULL
);

CREATE TABLE login_inicia (
    exigirlogin  TEXT COLLATE SEMCAIXA
);
INSERT INTO login_inicia (exigirlogin) VALUES ('1');

-- Address label layout: one row per printed line, in order.
CREATE TABLE CamposEtiqueta (
    codigo       INTEGER PRIMARY KEY AUTOINCREMENT,
    linha        INTEGER NOT NULL,
    campo        TEXT COLLATE SEMCAIXA NOT NULL,
    separador    TEXT COLLATE SEMCAIXA,
    legenda      TEXT COLLATE SEMCAIXA
);
INSERT INTO CamposEtiqueta (linha, campo, separador, legenda) VALUES (1, 'nome', '', 'Nome');
INSERT INTO CamposEtiqueta (linha, campo, separador, legenda) VALUES (2, 'endereco', '', 'Endereço');
INSERT INTO CamposEtiqueta (linha, campo, separador, legenda) VALUES (3, 'bairro', '', 'Bairro');
INSERT INTO CamposEtiqueta (linha, campo, separador, legenda) VALUES (4, 'cidade', ' / ', 'Cidade');
INSERT INTO CamposEtiqueta (linha, campo, separador, legenda) VALUES (4, 'estado', ' / ', 'Estado');
INSERT INTO CamposEtiqueta (linha, campo, separador, legenda) VALUES (5, 'tel', '', 'CEP');
