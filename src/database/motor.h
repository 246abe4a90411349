#pragma once

// The database engine layer: the object model the program reads through (engine, workspaces,
// accounts, databases, result sets), kept in the shape of the original engine's DAO so that the
// start-up and exit steps read as they are written. Backed by SQLite.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "motor_hatasi.h"

class Veritabanı;

// One account of the workgroup.  PID and password are only ever written, never read back.
struct Hesap {
  QString Name;
  QString PID;
  QString Password;
};

class ÇalışmaAlanı;
class SqliteBağlantısı;

// The workgroup's accounts, as seen through one workspace.  Every call reads or writes the
// workgroup file at once, so two workspaces always agree.
class Hesaplar {
 public:
  explicit Hesaplar(ÇalışmaAlanı& alan) : alan_(alan) {}
  int Count() const;
  // Names in the collection's order (the order the accounts were added).
  QStringList Adlar() const;
  QString Name(int sıra) const;
  void Append(const Hesap& hesap);
  void Delete(const QString& ad);

 private:
  ÇalışmaAlanı& alan_;
};

// A logged-on connection to the workgroup.
class ÇalışmaAlanı {
 public:
  ÇalışmaAlanı(QString çalışmaGrubu, QString kullanıcı, std::unique_ptr<SqliteBağlantısı> grup,
               bool yalnızOkunur = false);
  ~ÇalışmaAlanı();
  ÇalışmaAlanı(const ÇalışmaAlanı&) = delete;
  ÇalışmaAlanı& operator=(const ÇalışmaAlanı&) = delete;

  const QString& kullanıcı() const { return kullanıcı_; }
  const QString& çalışmaGrubu() const { return çalışmaGrubu_; }
  // Logged on while the disk was full: the workgroup is read as it lies and cannot change.
  bool yalnızOkunur() const { return yalnızOkunur_; }

  Hesaplar& Users() { return hesaplar_; }
  Hesap CreateUser(const QString& ad) const { return Hesap{ad, {}, {}}; }

  // Opens a data file.  connect is the connect text, ";PWD=" followed by the database password.
  // The returned database stays usable until it or this workspace is closed.
  Veritabanı& OpenDatabase(const QString& yol, bool özel, bool saltOkunur, const QString& connect);

  // Ends the workspace and closes every database opened through it.
  void Close();
  bool açıkMı() const { return açık_; }

 private:
  friend class Hesaplar;
  SqliteBağlantısı& grup() const;
  bool yalnızOkunur_;
  std::unique_ptr<SqliteBağlantısı> grup_;
  QString çalışmaGrubu_;
  QString kullanıcı_;
  Hesaplar hesaplar_;
  std::vector<std::unique_ptr<Veritabanı>> veritabanları_;
  bool açık_ = true;
};

// The engine: the system database (workgroup file) path, and logging on.
class VeriMotoru {
 public:
  void SetSystemDB(const QString& yol) { sistemVeritabanı_ = yol; }
  const QString& SystemDB() const { return sistemVeritabanı_; }

  // Logs on; fails with GeçersizHesap when the account or its password is wrong, with
  // ÇalışmaGrubuAçılamadı when the workgroup file is missing or damaged.
  std::unique_ptr<ÇalışmaAlanı> CreateWorkspace(const QString& ad, const QString& kullanıcı,
                                                const QString& parola, int tür = 2) const;

 private:
  QString sistemVeritabanı_;
};

// The process's engine.
VeriMotoru& Motor();

// Whether a failure on a file may come from the file's damage: a busy file, a full disk or a
// failing disk are the machine's trouble, and remaking the file would not help.
bool HasarMı(const MotorHatası& hata);

class KayıtKümesi;

class Veritabanı {
 public:
  ~Veritabanı();
  Veritabanı(const Veritabanı&) = delete;
  Veritabanı& operator=(const Veritabanı&) = delete;

  // Runs the query text as it stands and reads every row.
  std::unique_ptr<KayıtKümesi> OpenRecordset(const QString& sorgu);
  void Close();
  bool açıkMı() const;
  const QString& yol() const { return yol_; }

 private:
  friend class ÇalışmaAlanı;
  struct Durum;
  Veritabanı(QString yol, std::unique_ptr<Durum> durum);
  QString yol_;
  std::unique_ptr<Durum> durum_;
};

// Every field of every row of a result set, row after row, in one UTF-8 buffer: a search's rows
// carry both translations, and one buffer keeps them from costing an allocation each.
struct KayıtVerisi {
  QByteArray baytlar;
  std::vector<qsizetype> sonlar;  // where each field ends in baytlar
  std::vector<bool> boşlar;       // NULL fields
  int satırSayısı = 0;
  // A null view stands for NULL.
  void alanEkle(QByteArrayView değer);
};

// A result set: every row read at opening, positioned on the first row.  Fields are decoded
// when read, as most callers read only a number.
class KayıtKümesi {
 public:
  KayıtKümesi(QStringList alanlar, KayıtVerisi veri);

  bool Bof() const { return konum_ < 0 || veri_.satırSayısı == 0; }
  bool Eof() const { return konum_ >= veri_.satırSayısı; }
  void MoveFirst();
  void MoveNext();
  void MoveLast();
  int RecordCount() const { return veri_.satırSayısı; }
  // The current row's field as text; fails with KayıtYok off a row, ÖğeYok for an unknown field.
  QString Alan(const QString& ad) const;
  int AlanSayı(const QString& ad) const { return Alan(ad).toInt(); }
  void Close() {
    veri_ = {};
    konum_ = 0;
  }

 private:
  QStringList alanlar_;
  KayıtVerisi veri_;
  int konum_ = 0;
};
