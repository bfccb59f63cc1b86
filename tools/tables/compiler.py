"""Turns the sources into the entries of the game's table archive."""

from pathlib import Path

from . import events, fit, models, people, requests, store
from .book import Book
from .records import pack

TABLES = {
    "Ad.txt": store.ads,
    "Area.txt": people.areas,
    "Balloon.txt": store.balloons,
    "ChipModel.txt": models.models,
    "Clerk.txt": people.clerks,
    "ClerkSkill.txt": people.clerk_skills,
    "Customer.txt": people.customers,
    "DepartRanking.txt": store.ranks,
    "Event.txt": events.events,
    "EventMsg.txt": events.messages,
    "GorraxShop.txt": store.expansions,
    "Job.txt": people.jobs,
    "Manual.txt": store.manual,
    "Menu.txt": store.menus,
    "News.txt": events.news,
    "Opponent.txt": store.opponents,
    "Popup.txt": store.popups,
    "Questionnaire.txt": requests.requests,
    "RankingEva.txt": store.rankings,
    "RankingSlot.txt": store.ranking_slots,
    "RankingSpecial.txt": store.special_rankings,
    "Rival.txt": store.rivals,
    "Sale.txt": store.sales,
    "SalesBonus.txt": store.sales_bonuses,
    "Service.txt": models.services,
    "SpFloor.txt": models.special_floors,
    "SpecialCustomer.txt": people.special_customers,
    "Talk.txt": events.talks,
    "TenantBonus.txt": models.tenant_bonuses,
    "Thumbnail.txt": models.thumbnails,
    "Tutorial.txt": events.tutorial,
    "Vip.txt": people.vips,
}
_FOLDERS = {"ja": "", "en": "English.lproj/"}


def compile_tables(content_dir: Path) -> dict[str, bytes]:
    """Every table in both languages, by its name in the archive. Raises ContentError."""
    book = Book(content_dir)
    rewordings = {"ja": fit.japanese_breaks(book), "en": {}}
    entries = {}
    for name, build in TABLES.items():
        records = build(book)
        for language, folder in _FOLDERS.items():
            entries[folder + name] = pack(records, language, rewordings[language])
    return entries


def translations(content_dir: Path) -> dict[str, str]:
    """What text.txt must add for the tables: nothing, while each language has whole tables."""
    return {}
