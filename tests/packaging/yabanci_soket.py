# Run as another user: listens on each socket path given, making the folders it needs open to
# all, and answers every connection as the program's running copy does, so that a start which
# trusted it would end.  Says "hazir" when every socket listens.
import os
import socket
import sys
import threading


def dinle(yol):
    klasor = os.path.dirname(yol)
    os.makedirs(klasor, exist_ok=True)
    if os.stat(klasor).st_uid == os.getuid():
        os.chmod(klasor, 0o777)
    if os.path.exists(yol):
        os.unlink(yol)
    s = socket.socket(socket.AF_UNIX, socket.SOCK_STREAM)
    s.bind(yol)
    os.chmod(yol, 0o777)
    s.listen(8)
    return s


def yanitla(s):
    while True:
        baglanti, _ = s.accept()
        try:
            baglanti.recv(64)
            baglanti.sendall(b"tamam\n")
        finally:
            baglanti.close()


soketler = [dinle(yol) for yol in sys.argv[1:]]
for s in soketler:
    threading.Thread(target=yanitla, args=(s,), daemon=True).start()
print("hazir", flush=True)
sys.stdin.read()
