"""The command line of the content build; scripts/content runs it."""

import sys
from pathlib import Path

from .headers import write_headers
from .sources import CONTENT, ContentError

try:
    write_headers(CONTENT, Path(sys.argv[2]))
except ContentError as error:
    sys.exit(str(error))
