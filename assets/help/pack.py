"""Packs one self-contained UTF-8 page into a web archive: pack.py PAGE.html ARCHIVE.mht"""

import sys
from email import policy
from email.mime.multipart import MIMEMultipart
from email.mime.text import MIMEText
from pathlib import Path

# Links within the page are resolved against this name. No such file has to exist.
LOCATION = "file:///C:/Velorin/guide.html"


def pack(html):
    page = MIMEText(html, "html", "utf-8")
    page["Content-Location"] = LOCATION
    # A fixed boundary makes every build give the same bytes.
    archive = MIMEMultipart("related", boundary="----=_Velorin", type="text/html")
    archive.attach(page)
    return archive.as_bytes(policy=policy.SMTP)


if __name__ == "__main__":
    source, target = map(Path, sys.argv[1:])
    target.write_bytes(pack(source.read_text(encoding="utf-8")))
