-- The history file as version 1 of its tables kept it, for the test of the step to the
-- current version. Made into version-1.sqlite with: sqlite3 version-1.sqlite < version-1.sql
-- Sentence fingerprints are the first 8 bytes of SHA-256 of the text, read little-endian.
PRAGMA application_id = 1450144364;
PRAGMA user_version = 1;
CREATE TABLE documents(id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE);
CREATE TABLE drafts(id INTEGER PRIMARY KEY AUTOINCREMENT, document INTEGER NOT NULL, content_hash BLOB NOT NULL, size INTEGER NOT NULL, recorded_at INTEGER NOT NULL, line_breaks_are_sentences INTEGER NOT NULL, sentences INTEGER, words INTEGER, flesch_reading_ease REAL, flesch_kincaid_grade REAL, gunning_fog REAL, smog REAL, coleman_liau REAL, ari REAL, lix REAL);
CREATE INDEX drafts_of_document ON drafts(document, id);
CREATE TABLE sentences(draft INTEGER NOT NULL, position INTEGER NOT NULL, hash INTEGER NOT NULL, offset INTEGER NOT NULL, length INTEGER NOT NULL, words INTEGER NOT NULL, grade REAL NOT NULL, text TEXT, PRIMARY KEY(draft, position)) WITHOUT ROWID;
INSERT INTO documents VALUES(1, '/docs/essay.txt');
INSERT INTO documents VALUES(2, '/docs/notes.txt');
INSERT INTO drafts VALUES(1, 1, X'd5c02634edbd2090528a17c69168235bccb1800277b0808513b3d8bebf8ce789', 48, 1700000000000, 1, 2, 12, 116.15, -1.45, 2.4, 3.13, -1.9, -2.5, 12.0);
INSERT INTO sentences VALUES(1, 0, -2753979960134441107, 0, 23, 6, -1.45, 'The cat sat on the mat.');
INSERT INTO sentences VALUES(1, 1, 6828300481256804911, 24, 24, 6, -1.45, 'The dog ran to the park.');
INSERT INTO drafts VALUES(2, 2, X'5538232e3e761619aa0ab3bbf83de9eed30bdb21015d8833dd41a7fa2fc671e3', 12, 1700000100000, 0, 1, 2, 35.95, 8.45, 8.8, 3.13, 14.2, 5.6, 52.0);
INSERT INTO sentences VALUES(2, 0, 1807762309869942869, 0, 12, 2, 8.45, 'Short notes.');
INSERT INTO drafts VALUES(3, 1, X'8686dc6461d71bd7d08147c1a365b61244176ebbabf2df626b9ce18c82cb4c23', 60, 1700000200000, 1, 2, 14, 97.02, 0.52, 3.2, 3.13, 1.1, 0.4, 18.5);
INSERT INTO sentences VALUES(3, 0, -2753979960134441107, 0, 23, 6, -1.45, 'The cat sat on the mat.');
INSERT INTO sentences VALUES(3, 1, 8136237663575242808, 24, 36, 8, 2.08, 'The old dog ran quickly to the park.');
